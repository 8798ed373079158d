// The AVX-512 VBMI2 version of the UTF-8 conversion for x86 processors: 64 bytes at a time, the
// letters and the marks that go looked up by byte permutes and the bytes kept closed up by a
// compress.
#include "conversion/utf8_unaccent_vbmi2.h"

#include <immintrin.h>

#include <array>
#include <cstddef>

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

// For each place of a block, the place before it: the first block's bytes moved one on.
alignas(64) constexpr auto kPlaceBefore = [] {
    std::array<std::uint8_t, 64> places{};
    for (std::size_t place = 1; place < places.size(); ++place) {
        places[place] = static_cast<std::uint8_t>(place - 1);
    }
    return places;
}();

// The combining marks that make a letter of the set after some ASCII letter, each a bit: by
// the mark's second byte, the bits of the marks it is, and by the ASCII byte before it, the
// bits of the marks that make it a letter; eight marks to a table, as many tables as the set
// needs.
template <LetterSet kLetters>
struct MarkTables {
    static constexpr std::array<char16_t, kCombiningMarks.size()> kMarks = MarksOf(kLetters).marks;
    static constexpr std::size_t kCount = MarksOf(kLetters).count;
    static constexpr std::size_t kTables = (kCount + 7) / 8;
    static_assert(kCount > 0);

    // Every mark is U+0300 to U+033F: its second byte's low 6 bits tell it.
    static_assert(kMarkEnd - kMarkStart == 64);
    alignas(64) static constexpr auto kByMark = [] {
        std::array<std::array<std::uint8_t, 64>, kTables> bits{};
        for (std::size_t mark = 0; mark < kCount; ++mark) {
            bits[mark / 8][kMarks[mark] - kMarkStart] |= static_cast<std::uint8_t>(1u << mark % 8);
        }
        return bits;
    }();
    alignas(64) static constexpr auto kByAscii = [] {
        std::array<std::array<std::uint8_t, 128>, kTables> bits{};
        for (unsigned ascii = 0; ascii < 0x80; ++ascii) {
            for (std::size_t mark = 0; mark < kCount; ++mark) {
                if (MakesLetter(kLetters, ascii, kMarks[mark])) {
                    bits[mark / 8][ascii] |= static_cast<std::uint8_t>(1u << mark % 8);
                }
            }
        }
        return bits;
    }();
};

// Each block of 64 bytes is read with the byte after it, so that each byte's next byte is at
// the same place in a second vector, and the blocks follow each other 64 bytes apart. A lead of
// C3 to C5 before a continuation whose letter has a plain letter takes the plain letter, and
// the continuation is dropped; a mark of the set right after an ASCII letter that it makes a
// letter of the set goes, both its bytes. A letter or a mark that ends in the next block's first
// byte has that byte dropped from it (`carried`). A mark of the set after a byte of 0x80 and
// above, whose fate depends on what came before, has its block go through the plain steps.
template <LetterSet kLetters>
[[gnu::target("avx512vbmi2,avx512vbmi,avx512bw"), gnu::force_align_arg_pointer]] UnaccentStep
UnaccentAvx512Vbmi2(const std::uint8_t* input, std::size_t count, std::uint8_t* output,
                    Utf8State& state, bool more_follows) {
    using Marks = MarkTables<kLetters>;
    const __m512i letters_c3 = _mm512_load_si512(kPlainLetters<kLetters>.data());
    const __m512i letters_c4 = _mm512_load_si512(kPlainLetters<kLetters>.data() + 64);
    const __m512i letters_c5 = _mm512_load_si512(kPlainLetters<kLetters>.data() + 128);
    // The continuations, 80 to BF, are the signed bytes below -64.
    const __m512i above_continuations = _mm512_set1_epi8(-64);
    const __m512i low_six_bits = _mm512_set1_epi8(0x3F);
    StateFinder<kLetters> finder(input, state);
    // The byte before the first block, for a mark at its start: the ASCII letter just before
    // the call, else one of 0x80 and above, which leaves the mark to the plain steps.
    const bool after_letter =
        state.base.letter != 0 && state.base.highest_class == 0 && state.awaited == 0;
    const auto first_before = static_cast<char>(after_letter ? state.base.letter : 0x80);
    std::size_t read = 0;
    std::size_t written = 0;
    std::size_t carried = 0;  // 1 when the block's first byte was taken with the block before
    while (read + 65 <= count) {
        const __m512i bytes = _mm512_loadu_si512(input + read);
        if (_mm512_movepi8_mask(bytes) == 0) {  // never after a carried byte, of 0x80 and above
            _mm512_storeu_si512(output + written, bytes);
            read += 64;
            written += 64;
            continue;
        }
        const __m512i next = _mm512_loadu_si512(input + read + 1);
        const __mmask64 before_continuation = _mm512_cmplt_epi8_mask(next, above_continuations);
        const __m512i lead_place = _mm512_sub_epi8(bytes, _mm512_set1_epi8('\xC3'));
        const __mmask64 leads =
            _mm512_mask_cmplt_epu8_mask(before_continuation, lead_place, _mm512_set1_epi8(3));
        const __mmask64 c5_leads =
            _mm512_mask_cmpeq_epi8_mask(leads, lead_place, _mm512_set1_epi8(2));
        // The continuation's low 6 bits, and as bit 6, which picks the second vector of the
        // two-vector permute, the low bit of the lead's place: C4's. 0xCA takes the bits of the
        // second operand where the first has them set, else the third's.
        const __m512i index =
            _mm512_ternarylogic_epi32(low_six_bits, next, _mm512_slli_epi16(lead_place, 6), 0xCA);
        const __m512i plain = _mm512_mask_permutexvar_epi8(
            _mm512_permutex2var_epi8(letters_c3, index, letters_c4), c5_leads, index, letters_c5);
        const __mmask64 letters = _mm512_mask_test_epi8_mask(leads, plain, plain);
        const __mmask64 mark_leads =
            _mm512_mask_cmpeq_epi8_mask(before_continuation, bytes, _mm512_set1_epi8('\xCC'));
        __mmask64 marks_gone = 0;
        if (mark_leads != 0) {
            const __m512i before = read > 0 ? _mm512_loadu_si512(input + read - 1)
                                            : _mm512_mask_permutexvar_epi8(
                                                  _mm512_set1_epi8(first_before), ~std::uint64_t{1},
                                                  _mm512_load_si512(kPlaceBefore.data()), bytes);
            const __mmask64 after_ascii = ~_mm512_movepi8_mask(before);
            __mmask64 set_marks = 0;
            for (std::size_t table = 0; table < Marks::kTables; ++table) {
                // The permutes take the index's low 6 and 7 bits.
                const __m512i mark = _mm512_maskz_permutexvar_epi8(
                    mark_leads, next, _mm512_load_si512(Marks::kByMark[table].data()));
                const __m512i taken = _mm512_permutex2var_epi8(
                    _mm512_load_si512(Marks::kByAscii[table].data()), before,
                    _mm512_load_si512(Marks::kByAscii[table].data() + 64));
                set_marks |= _mm512_test_epi8_mask(mark, mark);
                marks_gone |= _mm512_mask_test_epi8_mask(after_ascii, mark, taken);
            }
            if ((set_marks & ~after_ascii) != 0) [[unlikely]] {
                Utf8State stepped = finder.At(input + read + carried);
                UnaccentStep step = UnaccentRest<kLetters>(input, read + 64, output, stepped, true,
                                                           read + carried, written);
                if (step.read == read + 63) {  // a lead held back: with its continuation, if any
                    const bool pair = (input[read + 64] & 0xC0) == 0x80;
                    step = UnaccentRest<kLetters>(input, read + 64 + (pair ? 1 : 0), output,
                                                  stepped, false, step.read, step.written);
                }
                finder.Set(input + step.read, stepped);
                carried = step.read - (read + 64);
                written = step.written;
                read += 64;
                continue;
            }
        }
        const __m512i replaced = _mm512_mask_mov_epi8(bytes, letters, plain);
        const __mmask64 dropped = letters << 1 | marks_gone | marks_gone << 1 | __mmask64{carried};
        carried = static_cast<std::size_t>((letters | marks_gone) >> 63);
        // Bochs 2.7's compress writes nothing with every bit of its mask set, which leaves the
        // bytes it merges into, the same bytes: right there too.
        _mm512_storeu_si512(output + written,
                            _mm512_mask_compress_epi8(replaced, ~dropped, replaced));
        written += 64 - static_cast<std::size_t>(__builtin_popcountll(dropped));
        read += 64;
    }
    read += carried;
    finder.At(input + read);
    return UnaccentRest<kLetters>(input, count, output, state, more_follows, read, written);
}

}  // namespace

Utf8UnaccentFunction Utf8UnaccentAvx512Vbmi2(LetterSet letters) {
    return WithLetterSet(letters, []<LetterSet kLetters>() -> Utf8UnaccentFunction {
        return &UnaccentAvx512Vbmi2<kLetters>;
    });
}

}  // namespace holovar
