// The AVX-512 VBMI2 version of the UTF-8 conversion for x86 processors: 64 bytes at a time, the
// letters looked up by byte permutes and the bytes kept closed up by a compress.
#include "conversion/utf8_unaccent_vbmi2.h"

#include <immintrin.h>

#include <array>

#include "conversion/utf8_unaccent_versions.h"

namespace holovar {

namespace {

// The plain letter of each letter's two bytes, 0 for none: by the lead's place from C3 (0 to
// 2) times 64 and the continuation's low 6 bits, as three vectors of 64.
template <LetterSet kLetters>
alignas(64) constexpr auto kPlainLetters = [] {
    std::array<std::uint8_t, 192> plain{};
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plain[i] = PlainLetterOf(kLetters, static_cast<char32_t>(0xC0 + i));
    }
    return plain;
}();

// Each block of 64 bytes is read with the byte after it, so that each byte's next byte is at
// the same place in a second vector. A lead of C3 to C5 before a continuation whose letter has
// a plain letter takes the plain letter, and the continuation is dropped, one block further
// when the lead is the block's last byte. A block with a mark's lead before a continuation,
// whose dropping depends on the letter written before it, goes through the plain loop.
template <LetterSet kLetters>
[[gnu::target("avx512vbmi2,avx512vbmi,avx512bw"), gnu::force_align_arg_pointer]] UnaccentStep
UnaccentAvx512Vbmi2(const std::uint8_t* input, std::size_t count, std::uint8_t* output,
                    std::uint8_t& previous, bool more_follows) {
    const __m512i letters_c3 = _mm512_load_si512(kPlainLetters<kLetters>.data());
    const __m512i letters_c4 = _mm512_load_si512(kPlainLetters<kLetters>.data() + 64);
    const __m512i letters_c5 = _mm512_load_si512(kPlainLetters<kLetters>.data() + 128);
    const __m512i top_two_bits = _mm512_set1_epi8(static_cast<char>(0xC0));
    const __m512i continuation = _mm512_set1_epi8(static_cast<char>(0x80));
    const __m512i low_six_bits = _mm512_set1_epi8(0x3F);
    std::size_t read = 0;
    std::size_t written = 0;
    while (read + 65 <= count) {
        const __m512i bytes = _mm512_loadu_si512(input + read);
        if (_mm512_movepi8_mask(bytes) == 0) {
            _mm512_storeu_si512(output + written, bytes);
            read += 64;
            written += 64;
            continue;
        }
        const __m512i next = _mm512_loadu_si512(input + read + 1);
        const __mmask64 before_continuation =
            _mm512_cmpeq_epi8_mask(_mm512_and_si512(next, top_two_bits), continuation);
        const __mmask64 marks =
            _mm512_mask_cmpeq_epi8_mask(before_continuation, bytes, _mm512_set1_epi8('\xCC'));
        if (marks != 0) [[unlikely]] {
            // Up to the block's end, or one byte past it when the last starts a letter.
            const UnaccentStep step =
                UnaccentRest<kLetters>(input, read + 65, output, previous, true, read, written);
            read = step.read;
            written = step.written;
            continue;
        }
        const __m512i lead_place = _mm512_sub_epi8(bytes, _mm512_set1_epi8('\xC3'));
        const __mmask64 leads =
            _mm512_mask_cmplt_epu8_mask(before_continuation, lead_place, _mm512_set1_epi8(3));
        const __mmask64 c5_leads =
            _mm512_mask_cmpeq_epi8_mask(leads, lead_place, _mm512_set1_epi8(2));
        // Bit 6 of the index, C4's, picks the second vector of the two-vector permute.
        const __m512i index = _mm512_or_si512(
            _mm512_and_si512(next, low_six_bits),
            _mm512_and_si512(_mm512_slli_epi16(lead_place, 6), _mm512_set1_epi8(0x40)));
        const __m512i plain = _mm512_mask_permutexvar_epi8(
            _mm512_permutex2var_epi8(letters_c3, index, letters_c4), c5_leads, index, letters_c5);
        const __mmask64 letters = _mm512_mask_test_epi8_mask(leads, plain, plain);
        const __m512i replaced = _mm512_mask_mov_epi8(bytes, letters, plain);
        const __mmask64 dropped = letters << 1;
        if (dropped == 0) {  // nothing to close up
            _mm512_storeu_si512(output + written, replaced);
            written += 64;
        } else {
            _mm512_storeu_si512(output + written, _mm512_maskz_compress_epi8(~dropped, replaced));
            written += 64 - static_cast<std::size_t>(__builtin_popcountll(dropped));
        }
        read += 64 + static_cast<std::size_t>(letters >> 63);
    }
    return UnaccentRest<kLetters>(input, count, output, previous, more_follows, read, written);
}

}  // namespace

Utf8UnaccentFunction Utf8UnaccentAvx512Vbmi2(LetterSet letters) {
    return ForEachLetterSet(letters, []<LetterSet kLetters>() -> Utf8UnaccentFunction {
        return &UnaccentAvx512Vbmi2<kLetters>;
    });
}

}  // namespace holovar
