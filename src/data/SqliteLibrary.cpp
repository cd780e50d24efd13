// SPDX-License-Identifier: MIT
// Looks up the C functions in the SQLite library the driver loaded.
#include "data/SqliteLibrary.h"

#include <atomic>
#include <mutex>
#include <type_traits>

#include <dlfcn.h>

namespace {
// The library's name as the driver links it: RTLD_NOLOAD finds that copy and never loads another.
constexpr const char* Soname = "libsqlite3.so.0";

bool resolve(void* library, SqliteLibrary& api)
{
    bool all = true;
    const auto take = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        all = all && function != nullptr;
    };
    take(api.bind_int, "sqlite3_bind_int");
    take(api.bind_int64, "sqlite3_bind_int64");
    take(api.bind_null, "sqlite3_bind_null");
    take(api.bind_text, "sqlite3_bind_text");
    take(api.changes, "sqlite3_changes");
    take(api.column_bytes, "sqlite3_column_bytes");
    take(api.column_int, "sqlite3_column_int");
    take(api.column_int64, "sqlite3_column_int64");
    take(api.column_text, "sqlite3_column_text");
    take(api.column_type, "sqlite3_column_type");
    take(api.create_function_v2, "sqlite3_create_function_v2");
    take(api.errmsg, "sqlite3_errmsg");
    take(api.errstr, "sqlite3_errstr");
    take(api.exec, "sqlite3_exec");
    take(api.extended_errcode, "sqlite3_extended_errcode");
    take(api.finalize, "sqlite3_finalize");
    take(api.prepare_v2, "sqlite3_prepare_v2");
    take(api.prepare_v3, "sqlite3_prepare_v3");
    take(api.reset, "sqlite3_reset");
    take(api.result_error, "sqlite3_result_error");
    take(api.result_int, "sqlite3_result_int");
    take(api.step, "sqlite3_step");
    take(api.value_bytes, "sqlite3_value_bytes");
    take(api.value_int64, "sqlite3_value_int64");
    take(api.value_text, "sqlite3_value_text");
    take(api.value_type, "sqlite3_value_type");
    return all;
}
} // namespace

const SqliteLibrary* SqliteLibrary::loaded()
{
    static std::atomic<const SqliteLibrary*> done{nullptr};
    if (const SqliteLibrary* api = done.load(std::memory_order_acquire))
        return api;
    static std::mutex resolving;
    static SqliteLibrary api{};
    const std::lock_guard lock(resolving);
    if (const SqliteLibrary* ready = done.load(std::memory_order_relaxed))
        return ready;
    // Asked again while the driver has not loaded SQLite yet: it may have by the next call.
    void* library = dlopen(Soname, RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    // The driver holds the library for the rest of the run; this reference keeps it there too.
    if (!resolve(library, api)) {
        dlclose(library);
        return nullptr;
    }
    done.store(&api, std::memory_order_release);
    return &api;
}
