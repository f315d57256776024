/*
 * Runs the held command line, either in place of this process or as a child whose standard error
 * is collected.
 */
#include "tools/reflect/weaver/Command.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace Reflect {

std::string& Command::Source() {
    const auto flag = std::ranges::find(_words, "-c");
    // Covers both failures: without "-c" the distance is 0, and with "-c" as the last word it is
    // 1.
    if (_words.end() - flag < 2) throw std::runtime_error("the command compiles no source");
    return flag[1];
}

void Command::Execute() const {
    constexpr int NotFoundStatus = 127;
    std::vector<char*> words;
    for (const std::string& word : _words) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    execvp(words[0], words.data());
    std::perror(words[0]);
    _exit(NotFoundStatus);
}

int Command::Run(std::string& errors) const {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw std::runtime_error("cannot start " + _words[0]);
    if (child == 0) {
        dup2(ends[1], STDERR_FILENO);
        Execute();
    }
    // While the parent holds a write end, read would not reach the end of the stream.
    close(ends[1]);
    errors.clear();
    char block[4096];
    // Drained before waitpid, as a child facing a full pipe would not exit.
    for (ssize_t count; (count = read(ends[0], block, sizeof(block))) > 0;) errors.append(block, count);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal counts as status 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace Reflect
