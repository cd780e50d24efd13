// SPDX-License-Identifier: MIT
// Runs commands alternately, each RUNS times, and prints per command the median wall time in ms,
// the median peak resident memory in kB, and the CPU seconds and voluntary context switches summed.
//   bench_runner RUNS -- CMD1 ARGS... -- CMD2 ARGS...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const int runs = std::atoi(argv[1]);
    std::vector<std::vector<char*>> commands;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            commands.emplace_back();
            continue;
        }
        if (!commands.empty())
            commands.back().push_back(argv[i]);
    }
    struct Stats
    {
        std::vector<double> ms;
        std::vector<long> rss;
        double cpu = 0;
        long switches = 0;
    };
    std::vector<Stats> stats(commands.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            std::vector<char*> args = commands[c];
            args.push_back(nullptr);
            const auto start = std::chrono::steady_clock::now();
            const pid_t pid = fork();
            if (pid == 0) {
                execv(args[0], args.data());
                _exit(127);
            }
            int status = 0;
            rusage usage{};
            wait4(pid, &status, 0, &usage);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                std::fprintf(stderr, "%s failed\n", args[0]);
                return 1;
            }
            stats[c].ms.push_back(ms);
            stats[c].rss.push_back(usage.ru_maxrss);
            stats[c].cpu += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                            (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            stats[c].switches += usage.ru_nvcsw;
        }
    }
    for (Stats& s : stats) {
        std::sort(s.ms.begin(), s.ms.end());
        std::sort(s.rss.begin(), s.rss.end());
        std::printf("%.2f %ld %.3f %ld\n", s.ms[s.ms.size() / 2], s.rss[s.rss.size() / 2], s.cpu / runs,
                    s.switches / runs);
    }
    return 0;
}
