// SPDX-License-Identifier: MIT
// Build-time generator: per ICU locale, the negative currency form in the sixteen-form numbering of
// the locale dump, and the language's name in that language. Taken from ICU once, so the program
// does not load ICU's locale data at every start.
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {
std::string utf8(const UChar* text, int32_t length)
{
    char buffer[512];
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(buffer, sizeof buffer, &written, text, length, &status);
    return U_SUCCESS(status) ? std::string(buffer, static_cast<std::size_t>(written)) : std::string();
}

// An ICU number pattern reduced to its parts: $ the symbol, 1 the number, - the sign, a blank,
// the brackets. Quotes, direction marks and the like go.
std::string shape(const std::u16string& pattern)
{
    std::string out;
    bool inNumber = false;
    for (const char16_t c : pattern) {
        const bool numberChar = c == u'#' || c == u'0' || c == u',' || c == u'.' || (c >= u'1' && c <= u'9');
        if (numberChar) {
            if (!inNumber)
                out += '1';
            inNumber = true;
            continue;
        }
        inNumber = false;
        if (c == u'\u00A4')
            out += '$';
        else if (c == u'-' || c == u'\u2212')
            out += '-';
        else if (c == u' ' || c == u'\u00A0' || c == u'\u202F')
            out += ' ';
        else if (c == u'(' || c == u')')
            out += static_cast<char>(c);
    }
    return out;
}

int negativeCurrencyMode(const char* id)
{
    static const char* const forms[] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
                                        "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat* format = unum_open(UNUM_CURRENCY, nullptr, 0, id, nullptr, &status);
    if (U_FAILURE(status))
        return -1;
    UChar buffer[256];
    const int32_t length = unum_toPattern(format, false, buffer, 256, &status);
    unum_close(format);
    if (U_FAILURE(status))
        return -1;
    const std::u16string pattern(reinterpret_cast<const char16_t*>(buffer), static_cast<std::size_t>(length));
    // Without a negative subpattern the negative form is the positive one with a leading minus.
    const std::size_t semicolon = pattern.find(u';');
    std::string form;
    if (semicolon == std::u16string::npos) {
        form = "-";
        form += shape(pattern);
    } else {
        form = shape(pattern.substr(semicolon + 1));
    }
    for (int mode = 0; mode < 16; ++mode) {
        if (form == forms[mode])
            return mode;
    }
    return -1;
}

std::string nativeLanguage(const char* id)
{
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayLanguage(id, id, buffer, 256, &status);
    return U_SUCCESS(status) ? utf8(buffer, length) : std::string();
}

// Octal escapes, so no following character can extend them.
std::string literal(const std::string& text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\' || c == '?') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // Keyed by language_Script_REGION as ICU completes it, and by language_Script for the bare
    // language locales, so a lookup can fall back from a region ICU does not list.
    std::map<std::string, std::pair<int, std::string>> items;
    for (int32_t i = 0; i < uloc_countAvailable(); ++i) {
        const char* id = uloc_getAvailable(i);
        char full[ULOC_FULLNAME_CAPACITY];
        UErrorCode status = U_ZERO_ERROR;
        uloc_addLikelySubtags(id, full, sizeof full, &status);
        char country[ULOC_COUNTRY_CAPACITY];
        uloc_getCountry(id, country, sizeof country, &status);
        if (U_FAILURE(status))
            continue;
        std::string key = full;
        if (country[0] == '\0')
            key = key.substr(0, key.rfind('_'));
        const int mode = negativeCurrencyMode(id);
        const std::string name = nativeLanguage(id);
        if (mode >= 0 && !name.empty())
            items.emplace(key, std::make_pair(mode, name));
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    std::fprintf(out, "// Generated from ICU at build time, sorted by key.\n");
    for (const auto& [key, item] : items)
        std::fprintf(out, "{\"%s\", %d, %s},\n", key.c_str(), item.first, literal(item.second).c_str());
    return std::fclose(out) == 0 ? 0 : 1;
}
