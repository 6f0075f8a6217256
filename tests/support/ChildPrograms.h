#pragma once

#include <functional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in `count` forked programs at the same time, each given its number, and
// returns their exit codes (-1 for one that could not start or did not exit by itself).
inline std::vector<int> RunInChildPrograms(int count, const std::function<int(int)>& body)
{
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = fork();
        if (child == 0)
            _exit(body(i));
        children.push_back(child);
    }
    std::vector<int> codes;
    for (const pid_t child : children) {
        int status = 0;
        const bool exited = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
        codes.push_back(exited ? WEXITSTATUS(status) : -1);
    }
    return codes;
}
