/* SPDX-License-Identifier: MIT */
/* What the draw history work could cost at best, measured beside Tippora by scripts/bench:
 *   limits make-db DB N           fills the draws table of DB (made by Tippora) with N draws, one a day
 *   limits check DB FROM TO SZ STAKE_CENTS TIP...
 *                                 the lines of "tippora --check FROM..TO --superzahl SZ --tip TIP..."
 *                                 with the tips labelled "tip 1" on: the SQLite C API, a bitmask per
 *                                 draw, popcount and the closed form
 *   limits run CMD ARG...         runs CMD and prints "MS PEAK_KB" of it on stderr
 *   limits rounds N SETUP OUT_A OUT_B -- A ARG... -- B ARG...
 *                                 runs A and B in turn N times each (every other round B first), SETUP
 *                                 (a shell command, or "") before each run, each one's output to its
 *                                 file; prints "A_MS A_Q1 A_Q3 A_KB B_MS B_Q1 B_Q3 B_KB R R_Q1 R_Q3": the
 *                                 median and quartiles of the times, the median peaks, and of the
 *                                 ratios A / B taken round by round
 *   limits hog                    keeps one processor busy until it is ended */
#define _GNU_SOURCE
#include <sqlite3.h>

#include <math.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* Measures the floor for the draw-history work: a filler for the draws table, a minimal reader
   that prints the check lines, and timers for whole commands. The reader does its combinatorics
   before the query, once per tip, so each draw costs a mask, a popcount and two copies into an
   output block. The timers share one fork-and-wait routine, and the comparison of two commands
   sorts its samples only after the round-by-round ratios are taken. The entry point picks one mode
   from the first argument and returns that mode's exit code. */
static const char* const Roman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};

/* Multiplies before dividing, so each division is exact: after step i, r is the binomial of n-k+i
   over i. For 5 over 2 it goes 1, 4, 10. A k outside 0..n gives 0, which check relies on for tips
   of fewer than six numbers and for impossible hit counts. */
static long long binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    long long r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

/* Maps one row's hits to a class from 1 to 9, or 0 for no win. With the Superzahl, 6 hits give 1
   and 3 hits give 7; without it they give 2 and 8. Two hits win only with the Superzahl. */
static int classFor(int hits, int sz)
{
    if (hits >= 3 && hits <= 6)
        return 2 * (6 - hits) + (sz ? 1 : 2);
    return hits == 2 && sz ? 9 : 0;
}

static int makeDb(const char* path, long count)
{
    sqlite3* db;
    if (sqlite3_open(path, &db) != SQLITE_OK)
        return 1;
    /* One transaction without disk syncs, so the rows don't each wait for a flush. */
    sqlite3_exec(db, "PRAGMA synchronous = OFF; BEGIN", 0, 0, 0);
    sqlite3_stmt* insert;
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO draws (date, n1, n2, n3, n4, n5, n6, superzahl, q1, q2, q3, q4, q5, q6, "
                           "q7, q8, q9) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &insert, 0) != SQLITE_OK) {
        fprintf(stderr, "limits: %s\n", sqlite3_errmsg(db));
        return 1;
    }
    /* In cents, as the store keeps them. */
    static const long long Quotes[9] = {800000000, 50000000, 1000000, 400000, 19050, 4530, 2190, 1100, 500};
    /* A fixed seed makes every run with the same count produce the same draws. */
    uint64_t seed = 49;
    struct tm day = {.tm_year = 1800 - 1900, .tm_mon = 0, .tm_mday = 1, .tm_hour = 12};
    for (long i = 0; i < count; ++i) {
        char date[40];
        struct tm d = day;
        /* The day may run past the month's end, since timegm normalises the fields: i = 31 gives
           32 January, which becomes 1800-02-01. It works in UTC, so no clock change can shift a
           date. */
        d.tm_mday += (int)i;
        timegm(&d);
        snprintf(date, sizeof date, "%04d-%02d-%02d", d.tm_year + 1900, d.tm_mon + 1, d.tm_mday);
        uint64_t taken = 0;
        int numbers[6];
        for (int k = 0; k < 6;) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            /* Takes the high bits, because the low bits of such a generator repeat after short
               periods. */
            const int n = 1 + (int)((seed >> 33) % 49);
            /* A number already taken is drawn again; k advances only on a new one, so the loop
               ends with six different numbers. */
            if (!(taken & (1ULL << n))) {
                taken |= 1ULL << n;
                ++k;
            }
        }
        int k = 0;
        /* Walking the mask upwards yields the numbers in ascending order without a sort. */
        for (int n = 1; n <= 49; ++n)
            if (taken & (1ULL << n))
                numbers[k++] = n;
        /* SQLite copies the text, as the buffer lives only for this iteration. Ten characters are
           the length of YYYY-MM-DD. */
        sqlite3_bind_text(insert, 1, date, 10, SQLITE_TRANSIENT);
        for (k = 0; k < 6; ++k)
            sqlite3_bind_int(insert, 2 + k, numbers[k]);
        sqlite3_bind_int(insert, 8, (int)((seed >> 20) % 10));
        for (k = 0; k < 9; ++k) {
            /* Every other draw has no quotes, so a check over the table meets both priced and
               unpriced wins. */
            if (i % 2 == 0)
                sqlite3_bind_int64(insert, 9 + k, Quotes[k]);
            else
                sqlite3_bind_null(insert, 9 + k);
        }
        if (sqlite3_step(insert) != SQLITE_DONE) {
            fprintf(stderr, "limits: %s\n", sqlite3_errmsg(db));
            return 1;
        }
        /* A reset keeps the old bindings; that does no harm here because all 17 parameters are
           bound anew for each row. */
        sqlite3_reset(insert);
    }
    /* The statement has to be finalized first, or sqlite3_close would report the database as busy. */
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", 0, 0, 0);
    return sqlite3_close(db) == SQLITE_OK ? 0 : 1;
}

struct Tip
{
    /* Bit n stands for number n; bit 0 stays unused. */
    uint64_t set;
    int size;
    char prefix[128];   /* "\ttip T\tnumbers\t" */
    size_t prefixLength;
    char tails[7][2][96]; /* "hits=H sz=X\tclasses\n" by hits and Superzahl */
    size_t tailLengths[7][2];
    /* How many rows of six the tip contains: 1 for six numbers, 28 for eight. Each row costs one
       stake per draw. */
    long long rows;
    /* Winning rows by hits, Superzahl (0 or 1) and class, the class counted from 0. */
    long long classes[7][2][9];
};

/* Loops because write may take only part of the block. Afterwards the block counts as empty, so
   the caller can go on filling it from the start; a failed write ends the program. */
static void flush(const char* block, size_t* used)
{
    for (size_t at = 0; at < *used;) {
        const ssize_t written = write(1, block + at, *used - at);
        if (written <= 0) {
            perror("limits");
            exit(1);
        }
        at += (size_t)written;
    }
    *used = 0;
}

static int check(int argc, char** argv)
{
    sqlite3* db;
    if (argc < 7 || sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, 0) != SQLITE_OK)
        return 2;
    const int ticketSz = atoi(argv[5]);
    const long long stake = atoll(argv[6]);
    const int tipCount = argc - 7;
    /* The zeroed memory matters: the number masks and class counts below are built up from 0. */
    struct Tip* tips = calloc((size_t)tipCount, sizeof *tips);
    for (int t = 0; t < tipCount; ++t) {
        struct Tip* tip = &tips[t];
        for (char* p = argv[7 + t]; *p;) {
            char* end;
            const long n = strtol(p, &end, 10);
            /* No number starts here, so one character is skipped; commas, blanks and other
               separators all work. */
            if (end == p) {
                ++p;
                continue;
            }
            tip->set |= 1ULL << n;
            p = end;
        }
        /* Counted from the mask, so a number given twice counts once. */
        tip->size = __builtin_popcountll(tip->set);
        int at = snprintf(tip->prefix, sizeof tip->prefix, "\ttip %d\t", t + 1);
        const char* blank = "";
        for (int n = 1; n <= 49; ++n)
            if (tip->set & (1ULL << n)) {
                at += snprintf(tip->prefix + at, sizeof tip->prefix - (size_t)at, "%s%d", blank, n);
                blank = " ";
            }
        snprintf(tip->prefix + at, sizeof tip->prefix - (size_t)at, "\t");
        tip->prefixLength = strlen(tip->prefix);
        tip->rows = binomial(tip->size, 6);
        for (int h = 0; h <= 6; ++h)
            for (int s = 0; s < 2; ++s) {
                long long* c = tip->classes[h][s];
                for (int j = 2; j <= 6; ++j) {
                    const int pc = classFor(j, s);
                    /* Rows with exactly j hits: j chosen from the h drawn numbers, the rest from
                       the others. Eight numbers with 4 hits and no Superzahl give 1 * 6 = 6 rows
                       with four hits and 4 * 4 = 16 with three, hence the tail "VI=6 VIII=16". */
                    if (pc)
                        c[pc - 1] += binomial(h, j) * binomial(tip->size - h, 6 - j);
                }
                char* out = tip->tails[h][s];
                int w = snprintf(out, 96, "hits=%d sz=%s\t", h, s ? "yes" : "no");
                int any = 0;
                for (int k = 0; k < 9; ++k)
                    if (c[k]) {
                        w += snprintf(out + w, 96 - (size_t)w, "%s%s=%lld", any ? " " : "", Roman[k], c[k]);
                        any = 1;
                    }
                snprintf(out + w, 96 - (size_t)w, "%s\n", any ? "" : "-");
                tip->tailLengths[h][s] = strlen(out);
            }
    }
    sqlite3_stmt* q;
    /* Dates are stored as YYYY-MM-DD, so comparing them as text is comparing them in time. Both
       ends of the range are included. */
    if (sqlite3_prepare_v2(db,
                           "SELECT date, n1, n2, n3, n4, n5, n6, superzahl, q1, q2, q3, q4, q5, q6, q7, q8, q9 "
                           "FROM draws WHERE date BETWEEN ? AND ? ORDER BY date ASC",
                           -1, &q, 0) != SQLITE_OK) {
        fprintf(stderr, "limits: %s\n", sqlite3_errmsg(db));
        return 1;
    }
    sqlite3_bind_text(q, 1, argv[3], -1, SQLITE_STATIC);
    sqlite3_bind_text(q, 2, argv[4], -1, SQLITE_STATIC);
    long long cost = 0;
    long long win = 0;
    int unpriced[9] = {0};
    int rc;
    /* The lines go out in blocks of 64 KB, written by the system call itself. */
    static char block[1 << 16];
    size_t used = 0;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
        const char* date = (const char*)sqlite3_column_text(q, 0);
        uint64_t drawn = 0;
        for (int k = 1; k <= 6; ++k)
            drawn |= 1ULL << sqlite3_column_int(q, k);
        const int sz = sqlite3_column_int(q, 7) == ticketSz;
        long long quote[9];
        int priced[9];
        for (int k = 0; k < 9; ++k) {
            /* The type is asked first because SQLite reads NULL as 0, which would look like a
               quote of nothing. */
            priced[k] = sqlite3_column_type(q, 8 + k) != SQLITE_NULL;
            quote[k] = priced[k] ? sqlite3_column_int64(q, 8 + k) : 0;
        }
        for (int t = 0; t < tipCount; ++t) {
            const struct Tip* tip = &tips[t];
            /* The numbers common to tip and draw; with six drawn this stays within the 0..6 of the
               prepared tables. */
            const int hits = __builtin_popcountll(tip->set & drawn);
            cost += tip->rows * stake;
            const long long* c = tip->classes[hits][sz];
            for (int k = 0; k < 9; ++k) {
                /* A class won in a draw without a quote adds nothing to the win but is remembered
                   for the total line. */
                if (c[k] && priced[k])
                    win += c[k] * quote[k];
                else if (c[k])
                    unpriced[k] = 1;
            }
            const size_t tailLength = tip->tailLengths[hits][sz];
            /* Flushes before a line that would not fit, so a line is always copied whole. */
            if (used + 10 + tip->prefixLength + tailLength > sizeof block)
                flush(block, &used);
            memcpy(block + used, date, 10);
            memcpy(block + used + 10, tip->prefix, tip->prefixLength);
            memcpy(block + used + 10 + tip->prefixLength, tip->tails[hits][sz], tailLength);
            used += 10 + tip->prefixLength + tailLength;
        }
    }
    /* The remaining lines must go out before the total, which takes another path through stdio's
       buffer. */
    flush(block, &used);
    if (rc != SQLITE_DONE) {
        fprintf(stderr, "limits: %s\n", sqlite3_errmsg(db));
        return 1;
    }
    printf("total cost=%lld.%02lld win=%lld.%02lld", cost / 100, cost % 100, win / 100, win % 100);
    static const char* const names[9] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    const char* separator = " unpriced=";
    for (int k = 0; k < 9; ++k) {
        /* The separator changes after the first class, giving "unpriced=I,IX"; with none unpriced,
           the field is left out. */
        if (unpriced[k]) {
            printf("%s%s", separator, names[k]);
            separator = ",";
        }
    }
    printf("\n");
    return 0;
}

/* Runs argv with its output to out (none: as it is); the time in ms and the peak in kB. */
static int timed(char** argv, const char* out, double* ms, long* kb)
{
    struct timespec start;
    struct timespec end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        if (out) {
            const int fd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || dup2(fd, 1) < 0)
                _exit(126);
        }
        execvp(argv[0], argv);
        /* Reached only if the exec failed. _exit leaves the stdio buffers inherited from the
           parent unflushed, so nothing is printed twice. */
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    /* wait4 reports the usage of this one child, so an earlier, larger run can't mask its peak. */
    if (child < 0 || wait4(child, &status, 0, &usage) < 0)
        return 127;
    clock_gettime(CLOCK_MONOTONIC, &end);
    *ms = (double)(end.tv_sec - start.tv_sec) * 1e3 + (double)(end.tv_nsec - start.tv_nsec) / 1e6;
    *kb = usage.ru_maxrss;
    /* A command ended by a signal has no exit code and is reported as 128. */
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

static int run(char** argv)
{
    double ms = 0;
    long kb = 0;
    const int code = timed(argv, NULL, &ms, &kb);
    /* Goes to stderr so that it doesn't mix with the command's own output. */
    fprintf(stderr, "%.1f %ld\n", ms, kb);
    return code;
}

static int byValue(const void* a, const void* b)
{
    const double x = *(const double*)a;
    const double y = *(const double*)b;
    /* Compares instead of subtracting: a difference such as 0.2 would become 0 as an int. */
    return x < y ? -1 : x > y;
}

/* The median and the quartiles of n values (sorted here). */
static void quartiles(double* values, int n, double out[3])
{
    qsort(values, (size_t)n, sizeof *values, byValue);
    /* Picks by index without interpolating: of 10 values, those at 2, 5 and 7; a single value
       serves as all three. */
    out[0] = values[n / 4];
    out[1] = values[n / 2];
    out[2] = values[(3 * n) / 4 < n ? (3 * n) / 4 : n - 1];
}

static int rounds(int argc, char** argv)
{
    if (argc < 9)
        return 2;
    const int n = atoi(argv[2]);
    const char* setup = argv[3];
    const char* outs[2] = {argv[4], argv[5]};
    char** commands[2] = {NULL, NULL};
    int found = 0;
    for (int i = 6; i < argc && found < 2; ++i)
        if (strcmp(argv[i], "--") == 0) {
            /* execvp needs a NULL after the last argument. The second command ends at argv's own
               NULL, and a later "--" stays among its arguments. */
            argv[i] = NULL; /* ends the command before it */
            commands[found++] = argv + i + 1;
        }
    if (n < 1 || found < 2)
        return 2;
    double* ms[2] = {calloc((size_t)n, sizeof(double)), calloc((size_t)n, sizeof(double))};
    double* kb[2] = {calloc((size_t)n, sizeof(double)), calloc((size_t)n, sizeof(double))};
    double* ratio = calloc((size_t)n, sizeof(double));
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k < 2; ++k) {
            /* Even rounds run A then B, odd ones B then A, so neither always profits from going
               second. */
            const int c = r % 2 == 0 ? k : 1 - k;
            /* Runs outside the timed span, before each command; a failure gives up the whole
               series. */
            if (*setup && system(setup) != 0) {
                fprintf(stderr, "limits: %s failed\n", setup);
                return 1;
            }
            long peak = 0;
            const int code = timed(commands[c], outs[c], &ms[c][r], &peak);
            if (code != 0) {
                fprintf(stderr, "limits: %s exited with %d\n", commands[c][0], code);
                return 1;
            }
            kb[c][r] = (double)peak;
        }
        /* Pairs the times of the same round. This has to precede quartiles, which sorts the arrays
           and loses the rounds. */
        ratio[r] = ms[0][r] / ms[1][r];
    }
    double a[3], b[3], ak[3], bk[3], q[3];
    quartiles(ms[0], n, a);
    quartiles(ms[1], n, b);
    quartiles(kb[0], n, ak);
    quartiles(kb[1], n, bk);
    quartiles(ratio, n, q);
    printf("%.1f %.1f %.1f %.0f %.1f %.1f %.1f %.0f %.3f %.3f %.3f\n", a[1], a[0], a[2], ak[1], b[1], b[0], b[2],
           bk[1], q[1], q[0], q[2]);
    return 0;
}

static _Noreturn void hog(void)
{
    /* Volatile makes each increment a real memory access that can't be dropped. */
    volatile unsigned long spin = 0;
    for (;;)
        ++spin;
}

int main(int argc, char** argv)
{
    if (argc > 3 && strcmp(argv[1], "make-db") == 0)
        return makeDb(argv[2], atol(argv[3]));
    /* Needs only the mode's name here, since check and rounds count their own arguments and return
       2 when there are too few. */
    if (argc > 1 && strcmp(argv[1], "check") == 0)
        return check(argc, argv);
    if (argc > 2 && strcmp(argv[1], "run") == 0)
        return run(argv + 2);
    if (argc > 1 && strcmp(argv[1], "rounds") == 0)
        return rounds(argc, argv);
    if (argc > 1 && strcmp(argv[1], "hog") == 0)
        hog();
    fprintf(stderr, "limits: make-db DB N | check DB FROM TO SZ STAKE_CENTS TIP... | run CMD...\n");
    return 2;
}
