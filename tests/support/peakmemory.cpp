// SPDX-License-Identifier: MIT
// "peakmemory OUT PROGRAM ARG..." runs PROGRAM with its output to the file OUT and prints its peak
// resident memory in kB; it ends with the program's exit code. The kernel carries a process's peak over
// an exec, so a test that starts the program itself would measure its own peak when that is higher:
// started from this small program, the program's figure is its own.
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 125;
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || dup2(out, 1) < 0)
            _exit(126);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
        return 125;
    std::printf("%ld\n", usage.ru_maxrss);
    return WEXITSTATUS(status);
}
