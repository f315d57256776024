// A compiler's command line, as the build hands it to a launcher.
#pragma once

#include <string>
#include <vector>

namespace Reflect {

class Command {
public:
    explicit Command(std::vector<std::string> words) : _words(std::move(words)) {}

    /// The word after "-c".
    std::string& Source();
    void Add(std::string word) { _words.push_back(std::move(word)); }

    /// Replaces this process.
    [[noreturn]] void Execute() const;
    /// Gives the exit status, and what was written to standard error.
    int Run(std::string& errors) const;

private:
    std::vector<std::string> _words;
};

}  // namespace Reflect
