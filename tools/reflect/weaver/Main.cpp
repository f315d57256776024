// brannock-weave: stands between the build and the compiler.
#include <iostream>

#include "tools/reflect/weaver/Pruner.h"

int main(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    if (words.size() > 1 && words[0] == "prune")
        return Reflect::CompilePruning(Reflect::Command({words.begin() + 1, words.end()}));
    std::cerr << "usage: brannock-weave prune COMPILER...\n";
    return 2;
}
