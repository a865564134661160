/*
 * Checks bytes for well-formed UTF-8 and blanks the values of secret query parameters. The two
 * jobs are independent: IsUtf8 walks the text sequence by sequence, while WithoutSecrets works on
 * a copy and uses FindValue to step from one matching parameter to the next.
 */
#include "core/TextSafety.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::array<std::string_view, 2> kSecretKeys{"token", "api-key"};
constexpr std::string_view kHidden = "***";

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, which a plain char may
               // hold, hence the unsigned cast.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Where the value of `key` starts in a parameter at or after `from`, or npos.
std::size_t FindValue(std::string_view text, std::string_view key, std::size_t from) {
    // Searches for "=" and looks back for the key. In "x=1&token=ab" the first "=" at 1 has no
    // room for "token" before it; the second at 9 puts the key at 4, after "&", so the result is
    // 10.
    for (std::size_t at = text.find('=', from); at != std::string_view::npos;
         at = text.find('=', at + 1)) {
        // Without this the unsigned subtraction below would wrap round.
        if (at < key.size()) continue;
        const std::size_t start = at - key.size();
        const bool startsParameter =
            start == 0 || std::string_view{"?&; "}.find(text[start - 1]) != std::string_view::npos;
        if (startsParameter && SameLetters(text.substr(start, key.size()), key)) return at + 1;
    }
    return std::string_view::npos;
}

// How many bytes the UTF-8 sequence led by `lead` takes, 0 for a byte that leads none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        // A sequence cut off by the end of the text is malformed; this also keeps the reads below
        // in bounds.
        if (length == 0 || i + std::size_t(length) > text.size()) return false;
        // Continuation bytes have the top bits 10, that is 0x80 to 0xBF.
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + std::size_t(k)]) & 0xC0) != 0x80) return false;
        if (length > 2) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // Overlong forms, surrogates, and code points past U+10FFFF.
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
                return false;
        }
        i += std::size_t(length);
    }
    return true;
}

std::string WithoutSecrets(std::string_view text) {
    std::string cleaned{text};
    for (const std::string_view key : kSecretKeys) {
        // Resuming at the value is enough to move on: the "***" put there holds no "=", so the
        // same parameter is not found again.
        for (std::size_t value = FindValue(cleaned, key, 0); value != std::string::npos;
             value = FindValue(cleaned, key, value)) {
            // The value runs to the next delimiter or, when find_first_of gives npos, to the end
            // of the text.
            const std::size_t end =
                std::min(cleaned.find_first_of("&#; \n", value), cleaned.size());
            cleaned.replace(value, end - value, kHidden);
        }
    }
    return cleaned;
}
