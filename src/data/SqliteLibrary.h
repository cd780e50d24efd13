// SPDX-License-Identifier: MIT
// SQLite's C interface from the library Qt's driver loaded, so both share one connection.
#pragma once

#include <sqlite3.h>

// SQLite's C interface, taken from the copy of SQLite that Qt SQL's driver has loaded. The program
// does not link SQLite: it is loaded with the driver when the draw store is first opened, so a start
// does not pay for it, and the store's fast paths call the very copy that made the connection.
struct SqliteLibrary
{
    decltype(&::sqlite3_bind_int) bind_int;
    decltype(&::sqlite3_bind_int64) bind_int64;
    decltype(&::sqlite3_bind_null) bind_null;
    decltype(&::sqlite3_bind_text) bind_text;
    decltype(&::sqlite3_changes) changes;
    decltype(&::sqlite3_column_bytes) column_bytes;
    decltype(&::sqlite3_column_int) column_int;
    decltype(&::sqlite3_column_int64) column_int64;
    decltype(&::sqlite3_column_text) column_text;
    decltype(&::sqlite3_column_type) column_type;
    decltype(&::sqlite3_create_function_v2) create_function_v2;
    decltype(&::sqlite3_errmsg) errmsg;
    decltype(&::sqlite3_errstr) errstr;
    decltype(&::sqlite3_exec) exec;
    decltype(&::sqlite3_extended_errcode) extended_errcode;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_prepare_v2) prepare_v2;
    decltype(&::sqlite3_prepare_v3) prepare_v3;
    decltype(&::sqlite3_reset) reset;
    decltype(&::sqlite3_result_error) result_error;
    decltype(&::sqlite3_result_int) result_int;
    decltype(&::sqlite3_step) step;
    decltype(&::sqlite3_value_bytes) value_bytes;
    decltype(&::sqlite3_value_int64) value_int64;
    decltype(&::sqlite3_value_text) value_text;
    decltype(&::sqlite3_value_type) value_type;

    // The interface once the driver has loaded SQLite; null before that, or where the driver carries a
    // copy of SQLite of its own, whose connections no other copy may touch.
    static const SqliteLibrary* loaded();
};
