// SPDX-License-Identifier: MIT
// Runs commands alternately (every other round backwards), each RUNS times, and prints per command
// the median wall time from exec to exit in ms, the median peak resident memory in kB, the CPU
// seconds and voluntary context switches per run, and the median time from exec to the first window
// mapped on the display's root in ms (-1 without a display), then the medians of each run's
// exec-to-exit and exec-to-map times over those of the second command's run of the same round, the
// starts mapped after twice the median, and the spread: the first and third quartiles of the
// exec-to-exit time, of the map time and of the map ratio. The
// map is what a player sees: under a window manager it is the frame the manager maps around the
// program's first window, after it has handled the map request.
//   bench_runner RUNS -- CMD1 ARGS... -- CMD2 ARGS...
// With BENCH_VERBOSE set, every run and every map notification is also written to stderr.
#include <algorithm>
#include <charconv>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point start)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// Sees every window mapped as a child of the root window.
class MapWatch
{
public:
    MapWatch()
    {
        if (std::getenv("DISPLAY") == nullptr)
            return;
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection) != 0) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            return;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_request_check(m_connection,
                          xcb_change_window_attributes_checked(m_connection, root, XCB_CW_EVENT_MASK, &mask));
    }
    ~MapWatch()
    {
        if (m_connection != nullptr)
            xcb_disconnect(m_connection);
    }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool valid() const { return m_connection != nullptr; }
    int fd() const { return xcb_get_file_descriptor(m_connection); }

    // Drops what came before a run: a server round trip makes sure everything sent has arrived.
    void drain()
    {
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

    // True once a map notification has arrived among the events read now.
    bool mapped()
    {
        bool seen = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                seen = true;
                if (std::getenv("BENCH_VERBOSE") != nullptr)
                    std::fprintf(stderr, "mapped 0x%x\n",
                                 reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            }
            free(event);
        }
        return seen;
    }

private:
    xcb_connection_t* m_connection = nullptr;
};

struct Run
{
    double ms = 0;
    double mapMs = -1;
    double startedAt = 0; // steady clock, ms
    long rss = 0;
    double cpu = 0;
    long switches = 0;
};

bool runOnce(std::vector<char*> args, MapWatch& watch, Run& run)
{
    args.push_back(nullptr);
    if (watch.valid())
        watch.drain();
    const auto start = Steady::now();
    run.startedAt = std::chrono::duration<double, std::milli>(start.time_since_epoch()).count();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(args[0], args.data());
        _exit(127);
    }
    if (pid < 0)
        return false;
    const int exited = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (exited >= 0) {
        pollfd fds[2] = {{exited, POLLIN, 0}, {watch.valid() ? watch.fd() : -1, POLLIN, 0}};
        for (;;) {
            if (poll(fds, 2, -1) < 0 && errno != EINTR)
                break;
            if (run.mapMs < 0 && (fds[1].revents & POLLIN) != 0 && watch.mapped())
                run.mapMs = msSince(start);
            if ((fds[0].revents & POLLIN) != 0)
                break;
        }
        close(exited);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.ms = msSince(start);
    if (run.mapMs < 0 && watch.valid() && watch.mapped())
        run.mapMs = run.ms;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", args[0]);
        return false;
    }
    run.rss = usage.ru_maxrss;
    run.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.switches = usage.ru_nvcsw;
    return true;
}

template <typename T> T median(std::vector<Run>& runs, T Run::*field)
{
    std::vector<T> values;
    for (const Run& r : runs)
        values.push_back(r.*field);
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    int runs = 0;
    std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), runs);
    if (runs < 1)
        return 2;
    std::vector<std::vector<char*>> commands;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            commands.emplace_back();
            continue;
        }
        if (!commands.empty())
            commands.back().push_back(argv[i]);
    }
    MapWatch watch;
    std::vector<std::vector<Run>> results(commands.size());
    // Every other round in the reverse order, so that what one command leaves behind (the window
    // manager still busy with its window, caches) weighs on each as often.
    for (int r = 0; r < runs; ++r) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const std::size_t c = r % 2 == 0 ? i : commands.size() - 1 - i;
            Run run;
            if (!runOnce(commands[c], watch, run))
                return 1;
            results[c].push_back(run);
            if (std::getenv("BENCH_VERBOSE") != nullptr)
                std::fprintf(stderr, "%s: %.2f ms, mapped at %.2f ms, %ld kB (started at %.2f)\n",
                             commands[c][0], run.ms, run.mapMs, run.rss, run.startedAt);
        }
    }
    // Against the second command, run by run: the pairs ran seconds apart, so their ratios hold
    // while the machine's speed drifts.
    const std::vector<Run>& limit = results.size() > 1 ? results[1] : results[0];
    // The median and the quartiles of a list.
    struct Spread
    {
        double q1, median, q3;
    };
    const auto spread = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return Spread{values[n / 4], values[n / 2], values[(3 * n) / 4 < n ? (3 * n) / 4 : n - 1]};
    };
    const auto pairRatios = [&](const std::vector<Run>& list, double Run::*field) {
        std::vector<double> ratios;
        for (std::size_t r = 0; r < list.size(); ++r)
            ratios.push_back(limit[r].*field > 0 ? list[r].*field / (limit[r].*field) : 0);
        return spread(ratios);
    };
    const auto values = [](const std::vector<Run>& list, double Run::*field) {
        std::vector<double> out;
        for (const Run& r : list)
            out.push_back(r.*field);
        return out;
    };
    for (std::vector<Run>& list : results) {
        double cpu = 0;
        long switches = 0;
        for (const Run& r : list) {
            cpu += r.cpu;
            switches += r.switches;
        }
        // The slow tail: starts mapped later than twice the median.
        const double mapMedian = median(list, &Run::mapMs);
        const long slow = std::count_if(list.begin(), list.end(),
                                        [&](const Run& r) { return mapMedian > 0 && r.mapMs > 2 * mapMedian; });
        const Spread ms = spread(values(list, &Run::ms));
        const Spread map = spread(values(list, &Run::mapMs));
        const Spread mapRatio = pairRatios(list, &Run::mapMs);
        std::printf("%.2f %ld %.3f %ld %.2f %.3f %.3f %ld %.2f %.2f %.2f %.2f %.3f %.3f\n", ms.median,
                    median(list, &Run::rss), cpu / runs, switches / runs, mapMedian,
                    pairRatios(list, &Run::ms).median, mapRatio.median, slow, ms.q1, ms.q3, map.q1, map.q3,
                    mapRatio.q1, mapRatio.q3);
    }
    return 0;
}
