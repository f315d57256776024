/*
 * Cuts the text from the front, one piece at a time: a piece is either ignored or becomes a token,
 * and its length is at least one, so the loop ends. Literals are taken whole, which keeps braces,
 * comment signs and hashes inside them from being read as code.
 */
#include "tools/reflect/weaver/Tokens.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Reflect {
namespace {

bool IsWordLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

// Counts `end` itself; when it is missing, the rest of the text belongs to the piece.
std::size_t LengthThrough(std::string_view text, std::string_view end, std::size_t from) {
    const std::size_t found = text.find(end, from);
    return found == text.npos ? text.size() : found + end.size();
}

/// Up to the first `end` that no backslash escapes.
std::size_t EscapedLength(std::string_view text, char end) {
    // Starts past the opening quote or hash. For `"a\"b"` the length goes 1, 2, 4, 5 and ends as
    // 6. A final backslash can step past the end, hence the min.
    std::size_t length = 1;
    while (length < text.size() && text[length] != end) length += text[length] == '\\' ? 2 : 1;
    return std::min(length + 1, text.size());
}

std::size_t WordLength(std::string_view text) {
    const bool isNumber = std::isdigit(static_cast<unsigned char>(text[0]));
    std::size_t length = 0;
    while (length < text.size() && (IsWordLetter(text[length]) || (isNumber && text[length] == '\''))) ++length;
    // A word ending in R right before a quote opens a raw string: in `R"x(a)x"` the delimiter is
    // x, so only `)x"` closes it, and backslashes mean nothing.
    if (text[length - 1] != 'R' || !text.substr(length).starts_with('"')) return length;
    const std::size_t open = text.find('(', length);
    return LengthThrough(text, ")" + std::string(text.substr(length + 1, open - length - 1)) + '"', open);
}

/// 0 when `text` starts with a token.
std::size_t IgnoredLength(std::string_view text) {
    if (std::isspace(static_cast<unsigned char>(text[0]))) return 1;
    if (text.starts_with("//")) return LengthThrough(text, "\n", 0);
    if (text.starts_with("/*")) return LengthThrough(text, "*/", 2);
    return text[0] == '#' ? EscapedLength(text, '\n') : 0;
}

std::size_t TokenLength(std::string_view text) {
    if (IsWordLetter(text[0])) return WordLength(text);
    if (text[0] == '"' || text[0] == '\'') return EscapedLength(text, text[0]);
    if (text.starts_with("...")) return 3;
    return text.starts_with("::") || text.starts_with("->") ? 2 : 1;
}

}  // namespace

std::vector<std::string_view> Tokenize(std::string_view source) {
    std::vector<std::string_view> tokens;
    while (!source.empty()) {
        const std::size_t ignored = IgnoredLength(source);
        if (ignored == 0) tokens.push_back(source.substr(0, TokenLength(source)));
        source.remove_prefix(ignored > 0 ? ignored : tokens.back().size());
    }
    return tokens;
}

// Keywords pass too. The empty check must come first, since token[0] is read next.
bool IsIdentifier(std::string_view token) {
    return !token.empty() && !std::isdigit(static_cast<unsigned char>(token[0])) &&
           std::ranges::all_of(token, IsWordLetter);
}

}  // namespace Reflect
