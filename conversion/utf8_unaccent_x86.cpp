// The vector versions of the UTF-8 conversion for x86 processors (SSE2 and AVX2), and the list
// of those this processor can run.
#include <immintrin.h>

#include <array>
#include <vector>

#include "conversion/utf8_unaccent_vbmi2.h"
#include "conversion/utf8_unaccent_versions.h"

namespace holovar {

namespace {

// The vector versions take a block of bytes at a time: stored whole to the output, which is
// all for a block of ASCII. The AVX2 version converts the other blocks by itself, always
// reading all of a block, so that the next block's place never waits for this one's letters;
// a letter or a mark that starts in its last byte is dealt with in it, and `first_kept` is 0
// while the next block's first byte, its second, is taken already. From the first block with
// a mark's lead on, it goes on in a loop that finds the marks too (`kMarks`). A block that the
// vectors do not convert has its bytes of 0x80 and above, found in the mask of their top bits,
// stepped through one by one, and after a letter or a dropped mark the rest of the block is
// loaded and stored again, one or two places further left.
template <class Vector, LetterSet kLetters, bool kMarks = false>
[[gnu::always_inline]] inline UnaccentStep UnaccentBlocks(const std::uint8_t* input,
                                                          std::size_t count, std::uint8_t* output,
                                                          std::uint8_t& previous, bool more_follows,
                                                          std::size_t read = 0,
                                                          std::size_t written = 0,
                                                          std::uint32_t first_kept = 1) {
    constexpr std::size_t kWidth = Vector::kWidth;
    // A block's last byte may be a letter's lead, whose store of the rest reads a block beyond.
    while (read + 2 * kWidth + 2 <= count) {
        std::uint32_t others = Vector::TopBits(input + read);
        if (others == 0) {
            Vector::Copy(input + read, output + written);
            read += kWidth;
            written += kWidth;
            continue;
        }
        if constexpr (Vector::kConvertsLetters) {
            if (Vector::template ConvertLetters<kMarks>(input + read, output + written, first_kept,
                                                        written)) {
                read += kWidth;
                continue;
            }
            if (first_kept == 0) {  // the block again from its second byte
                first_kept = 1;
                ++read;
                continue;
            }
            // A mark's lead: the rest in the loop that finds the marks too, a function of its
            // own, whose constants would crowd this loop's out of the registers. It reads the
            // byte before the block.
            if (!kMarks && read > 0) {
                return Vector::UnaccentWithMarks(input, count, output, previous, more_follows, read,
                                                 written, first_kept);
            }
        }
        Vector::Copy(input + read, output + written);
        std::size_t done = 0;  // up to the end of the last letter or mark
        std::size_t dropped = 0;
        do {
            const auto place = static_cast<std::size_t>(__builtin_ctz(others));
            others &= others - 1;
            const std::size_t output_place = written + place - dropped;
            const ByteStep step = StepAt<kLetters>(
                input[read + place], input[read + place + 1],
                [&] { return output_place > 0 ? output[output_place - 1] : previous; });
            if (step.read == 1) continue;  // kept, and in its place already
            others &= others - 1;          // the second byte, of 0x80 and above too
            if (step.written == 1) output[output_place] = step.plain;
            dropped += 2 - step.written;
            done = place + 2;
            Vector::Copy(input + read + done, output + written + done - dropped);
        } while (others != 0);
        const std::size_t advanced = done > kWidth ? done : kWidth;
        read += advanced;
        written += advanced - dropped;
    }
    read += 1 - first_kept;
    return UnaccentRest<kLetters>(input, count, output, previous, more_follows, read, written);
}

struct Sse2Vector {
    static constexpr std::size_t kWidth = 16;
    static constexpr bool kConvertsLetters = false;
    [[gnu::target("sse2")]] static void Copy(const std::uint8_t* from, std::uint8_t* to) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    }
    [[gnu::target("sse2")]] static std::uint32_t TopBits(const std::uint8_t* from) {
        return static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from))));
    }
};

// The places of the set bits of each byte value, in order, each plus `first`: the shuffle
// that keeps those bytes of the eight from `first` on, closed up.
constexpr std::array<std::uint64_t, 256> MakeClosingShuffles(std::uint8_t first) {
    std::array<std::uint64_t, 256> shuffles{};
    for (unsigned keep = 0; keep < 256; ++keep) {
        unsigned kept = 0;
        for (unsigned place = 0; place < 8; ++place) {
            if ((keep >> place & 1) != 0) {
                shuffles[keep] |= std::uint64_t{first + place} << (8 * kept++);
            }
        }
    }
    return shuffles;
}

constexpr std::array<std::uint64_t, 256> kClosingShuffles = MakeClosingShuffles(0);
constexpr std::array<std::uint64_t, 256> kUpperClosingShuffles = MakeClosingShuffles(8);

// The 30 Czech letters for the lookups of the AVX2 version.
struct Letter {
    unsigned lead;  // 0 to 2 for C3 to C5
    unsigned high;  // 0 to 3 for the continuation's 8x to Bx
    unsigned low;
    std::uint8_t continuation;
    std::uint8_t plain;
};
constexpr Letter LetterOf(const LetterCodePoint& letter) {
    return {(letter.code_point >> 6) - 3u, (letter.code_point >> 4 & 3u), letter.code_point & 0xFu,
            static_cast<std::uint8_t>(0x80 | (letter.code_point & 0x3F)),
            static_cast<std::uint8_t>(letter.plain)};
}

// Each letter's plain letter, turned by its continuation, which the lookup turns back: the
// capitals and small letters of C3 (8x and Ax, 9x and Bx) store the same.
constexpr std::uint8_t StoredOf(const Letter& letter) {
    return static_cast<std::uint8_t>(letter.plain ^ letter.continuation);
}

// What the letters of a lead and a continuation's high nibble store, by the low nibble; 0 for
// none.
using Row = std::array<std::uint8_t, 16>;
constexpr Row RowOf(unsigned lead, unsigned high) {
    Row row{};
    for (const LetterCodePoint& code_point : kLetterCodePoints) {
        if (!Holds(LetterSet::kCzech, code_point)) continue;
        const Letter letter = LetterOf(code_point);
        if (letter.lead == lead && letter.high == high) row[letter.low] = StoredOf(letter);
    }
    return row;
}

// A group of letters for each pair of lead and high nibble that has some, a bit of the lookups
// each: a pair shares the group of the pair two high nibbles below when both store the same.
struct Groups {
    std::array<std::uint8_t, 3> lead{};
    std::array<std::uint8_t, 4> high{};
};
constexpr Groups MakeGroups() {
    Groups groups;
    unsigned next = 0;
    for (unsigned lead = 0; lead < 3; ++lead) {
        std::array<unsigned, 4> bit_of{};
        for (unsigned high = 0; high < 4; ++high) {
            const Row row = RowOf(lead, high);
            if (row == Row{}) continue;
            if (high >= 2 && RowOf(lead, high - 2) == row) {
                bit_of[high] = bit_of[high - 2];
            } else {
                if (next == 8) throw "more groups than the bits of a byte";
                bit_of[high] = 1u << next++;
            }
            groups.lead[lead] = static_cast<std::uint8_t>(groups.lead[lead] | bit_of[high]);
            groups.high[high] = static_cast<std::uint8_t>(groups.high[high] | bit_of[high]);
        }
    }
    return groups;
}
constexpr Groups kGroups = MakeGroups();
constexpr std::array<std::uint8_t, 3> kLeadGroups = kGroups.lead;
constexpr std::array<std::uint8_t, 4> kHighGroups = kGroups.high;

// The offsets to the place in the table of 32 plain letters: the continuation's low nibble plus
// one for the lead and one for the high nibble. Letters may share a place only when they store
// the same.
struct Offsets {
    std::array<std::uint8_t, 3> lead{};
    std::array<std::uint8_t, 4> high{};
};

constexpr std::array<Letter, 30> MakeCzechLetters() {
    std::array<Letter, 30> letters{};
    std::size_t next = 0;
    for (const LetterCodePoint& code_point : kLetterCodePoints) {
        if (Holds(LetterSet::kCzech, code_point)) letters[next++] = LetterOf(code_point);
    }
    return letters;
}
constexpr std::array<Letter, 30> kCzechLetters = MakeCzechLetters();

// Whether the letters of each lead, of the first `highs` high nibbles, agree on their places.
constexpr bool PlacesAgreeWithinLeads(const Offsets& offsets, unsigned highs) {
    std::array<std::array<std::uint8_t, 32>, 3> stored{};
    for (const Letter& letter : kCzechLetters) {
        if (letter.high >= highs) continue;
        std::uint8_t& at = stored[letter.lead][(letter.low + offsets.high[letter.high]) & 31];
        if (at != 0 && at != StoredOf(letter)) return false;
        at = StoredOf(letter);
    }
    return true;
}

// The places of a lead's letters, as bits, before its own offset.
constexpr std::uint32_t PlacesOf(unsigned lead, const Offsets& offsets) {
    std::uint32_t places = 0;
    for (const Letter& letter : kCzechLetters) {
        if (letter.lead == lead) places |= 1u << ((letter.low + offsets.high[letter.high]) & 31);
    }
    return places;
}

constexpr std::uint32_t Rotated(std::uint32_t places, unsigned by) {
    return by == 0 ? places : places << by | places >> (32 - by);
}

// Whether the letters of a high nibble share a lead's group with those two high nibbles below,
// and so their places and offset.
constexpr bool SharesGroupTwoBelow(unsigned high) {
    for (unsigned lead = 0; lead < 3; ++lead) {
        if (RowOf(lead, high) != Row{} && RowOf(lead, high) == RowOf(lead, high - 2)) return true;
    }
    return false;
}

// The first offsets that work: the high nibbles' first, whose places within a lead are the
// lead's alone, each starting from the offset of the one two below; then the leads', whose
// letters take places apart.
constexpr Offsets FindOffsets() {
    Offsets offsets;
    for (unsigned h1 = 0; h1 < 32; ++h1) {
        offsets.high[1] = static_cast<std::uint8_t>(h1);
        if (!PlacesAgreeWithinLeads(offsets, 2)) continue;
        for (unsigned h2 = 0; h2 < (SharesGroupTwoBelow(2) ? 1 : 32); ++h2) {
            offsets.high[2] = static_cast<std::uint8_t>(h2);
            if (!PlacesAgreeWithinLeads(offsets, 3)) continue;
            for (unsigned h3 = 0; h3 < (SharesGroupTwoBelow(3) ? 1 : 32); ++h3) {
                offsets.high[3] = static_cast<std::uint8_t>((h1 + h3) & 31);
                if (!PlacesAgreeWithinLeads(offsets, 4)) continue;
                const std::uint32_t first = PlacesOf(0, offsets);
                const std::uint32_t second_lead = PlacesOf(1, offsets);
                const std::uint32_t third_lead = PlacesOf(2, offsets);
                for (unsigned l1 = 0; l1 < 32; ++l1) {
                    const std::uint32_t second = Rotated(second_lead, l1);
                    if ((first & second) != 0) continue;
                    for (unsigned l2 = 0; l2 < 32; ++l2) {
                        if (((first | second) & Rotated(third_lead, l2)) == 0) {
                            offsets.lead = {0, static_cast<std::uint8_t>(l1),
                                            static_cast<std::uint8_t>(l2)};
                            return offsets;
                        }
                    }
                }
            }
        }
    }
    throw "no offsets give the letters places of their own";
}
constexpr Offsets kFoundOffsets = FindOffsets();
constexpr std::array<std::uint8_t, 3> kLeadOffsets = kFoundOffsets.lead;
constexpr std::array<std::uint8_t, 4> kHighOffsets = kFoundOffsets.high;

constexpr std::array<std::uint8_t, 16> MakeLowGroups() {
    std::array<std::uint8_t, 16> groups{};
    for (const LetterCodePoint& code_point : kLetterCodePoints) {
        if (!Holds(LetterSet::kCzech, code_point)) continue;
        const Letter letter = LetterOf(code_point);
        groups[letter.low] = static_cast<std::uint8_t>(
            groups[letter.low] | (kLeadGroups[letter.lead] & kHighGroups[letter.high]));
    }
    return groups;
}
constexpr std::array<std::uint8_t, 16> kLowGroups = MakeLowGroups();

// One table for both offsets, by the lead's low nibble (3 to 5) and by the continuation's high
// nibble (8 to B); at C, the place of the mark's lead CC, a top bit that finds marks.
constexpr std::array<std::uint8_t, 16> MakeOffsets() {
    std::array<std::uint8_t, 16> offsets{};
    for (unsigned lead = 0; lead < 3; ++lead) offsets[3 + lead] = kLeadOffsets[lead];
    for (unsigned high = 0; high < 4; ++high) offsets[8 + high] = kHighOffsets[high];
    offsets[0xC] = 0x80;
    return offsets;
}
constexpr std::array<std::uint8_t, 16> kOffsets = MakeOffsets();

// What each letter stores, at its place.
constexpr std::array<std::uint8_t, 32> MakePlainLetters() {
    std::array<std::uint8_t, 32> plain{};
    for (const LetterCodePoint& code_point : kLetterCodePoints) {
        if (!Holds(LetterSet::kCzech, code_point)) continue;
        const Letter letter = LetterOf(code_point);
        const unsigned place =
            (letter.low + kLeadOffsets[letter.lead] + kHighOffsets[letter.high]) & 31;
        const std::uint8_t stored = StoredOf(letter);
        if (plain[place] != 0 && plain[place] != stored) throw "two letters share a place";
        plain[place] = stored;
    }
    return plain;
}
constexpr std::array<std::uint8_t, 32> kPlainLetters = MakePlainLetters();

// The lookups of the groups find the 30 letters and nothing else.
constexpr bool FindsTheLettersAlone() {
    for (unsigned lead = 0; lead < 3; ++lead) {
        for (unsigned continuation = 0x80; continuation < 0xC0; ++continuation) {
            const unsigned group = kLeadGroups[lead] & kHighGroups[continuation >> 4 & 3] &
                                   kLowGroups[continuation & 0xF];
            const char32_t code_point = (lead + 3) << 6 | (continuation & 0x3F);
            if ((group != 0) != (PlainLetterOf(LetterSet::kCzech, code_point) != 0)) return false;
        }
    }
    return true;
}
static_assert(FindsTheLettersAlone());

// The marks for the AVX2 version, as bits: each mark's (1 acute, 2 caron, 4 ring) by its
// second byte's low nibble, once for the letters 60 to 6F and once, three bits up, for 70 to
// 7F; and the marks that each letter takes, by its low nibble and by its high nibble. The byte
// before a mark is looked up with its 0x20 bit set, as a capital takes its small letter's.
constexpr std::array<char16_t, 3> kMarks = {kCombiningAcute, kCombiningCaron, kCombiningRing};

constexpr std::array<std::uint8_t, 16> MakeMarkBits() {
    std::array<std::uint8_t, 16> bits{};
    for (unsigned mark = 0; mark < 3; ++mark) {
        bits[kMarks[mark] & 0xF] = static_cast<std::uint8_t>(9u << mark);
    }
    return bits;
}
constexpr std::array<std::uint8_t, 16> kMarkBits = MakeMarkBits();

constexpr std::array<std::uint8_t, 16> MakeMarksTakenByLow() {
    std::array<std::uint8_t, 16> taken{};
    for (unsigned base = 0x60; base < 0x80; ++base) {
        for (unsigned mark = 0; mark < 3; ++mark) {
            if (MakesLetter(LetterSet::kCzech, base, kMarks[mark])) {
                taken[base & 0xF] = static_cast<std::uint8_t>(taken[base & 0xF] |
                                                              1u << (mark + (base >> 4 & 1) * 3));
            }
        }
    }
    return taken;
}
constexpr std::array<std::uint8_t, 16> kMarksTakenByLow = MakeMarksTakenByLow();
constexpr std::array<std::uint8_t, 16> kMarksTakenByHigh = {0, 0, 0, 0, 0, 0, 0x07, 0x38};

constexpr bool CapitalsTakeTheirSmallLettersMarks() {
    for (unsigned base = 0x40; base < 0x60; ++base) {
        for (const char16_t mark : kMarks) {
            if (MakesLetter(LetterSet::kCzech, base, mark) !=
                MakesLetter(LetterSet::kCzech, base | 0x20, mark)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(CapitalsTakeTheirSmallLettersMarks());

// The Czech letters take these three marks alone, each found by its second byte, 8x, and its low
// nibble.
constexpr bool TheMarksAreTheCzechLettersOwn() {
    for (const LetterCodePoint& letter : kLetterCodePoints) {
        if (!Holds(LetterSet::kCzech, letter)) continue;
        if (letter.mark != kMarks[0] && letter.mark != kMarks[1] && letter.mark != kMarks[2]) {
            return false;
        }
    }
    for (unsigned mark = 0; mark < 3; ++mark) {
        if ((kMarks[mark] & 0x3F) >= 0x10 ||
            (kMarks[mark] & 0xF) == (kMarks[(mark + 1) % 3] & 0xF)) {
            return false;
        }
    }
    return true;
}
static_assert(TheMarksAreTheCzechLettersOwn());

// Converts a block of 32 bytes by vector lookups: which of its bytes start one of the 30
// letters, and their plain letters. A letter is a lead byte (its low nibble, for C3
// to C5) and a continuation (its high and low nibbles): each pair of lead and high nibble is a
// group of letters, one bit, and the three lookups of that bit agree only for the 30 letters.
// The plain letter is in a table of 32 at the continuation's low nibble plus an offset for the
// lead and one for the high nibble. The kept bytes are then closed up by shuffles, eight at a
// time. A mark (its lead CC found in the table of offsets) is dropped when the byte before it
// is an ASCII letter that takes it.
struct Avx2Letters {
    // A table for a byte shuffle of both lanes, with `bytes` from `first` on at the places
    // from `at` of each. A whole vector, as loading it costs less than copying a lane.
    template <std::size_t kSize>
    static constexpr std::array<std::uint8_t, 32> Lookup(
        const std::array<std::uint8_t, kSize>& bytes, std::size_t at, std::size_t first = 0) {
        std::array<std::uint8_t, 32> table{};
        for (std::size_t place = first; place < kSize && place - first + at < 16; ++place) {
            table[place - first + at] = bytes[place];
            table[place - first + at + 16] = bytes[place];
        }
        return table;
    }
    [[gnu::target("avx2")]] static __m256i Table(const std::array<std::uint8_t, 32>& table) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(table.data()));
    }

    // Keeps the bytes of `lane` whose bits in `keep` are set, closed up, at `output`.
    [[gnu::target("avx2")]] static void Close(__m128i lane, std::uint32_t keep,
                                              std::uint8_t* output) {
        const std::uint32_t low = keep & 0xFF;
        const __m128i shuffle =
            _mm_set_epi64x(static_cast<long long>(kUpperClosingShuffles[keep >> 8 & 0xFF]),
                           static_cast<long long>(kClosingShuffles[low]));
        const __m128i closed = _mm_shuffle_epi8(lane, shuffle);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(output), closed);
        _mm_storeh_pi(reinterpret_cast<__m64*>(output + __builtin_popcount(low)),
                      _mm_castsi128_ps(closed));
    }

    // The first bytes of the marks that are dropped, or false for a mark that the vectors
    // cannot decide.
    [[gnu::target("avx2")]] static bool FindDroppedMarks(const std::uint8_t* input,
                                                         std::uint32_t& dropped) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input + 1));
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input - 1));
        const __m256i nibble = _mm256_set1_epi8(0x0F);
        const __m256i marks = _mm256_and_si256(
            _mm256_and_si256(
                _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(static_cast<char>(0xCC))),
                _mm256_cmpeq_epi8(_mm256_and_si256(next, _mm256_set1_epi8(static_cast<char>(0xF0))),
                                  _mm256_set1_epi8(static_cast<char>(0x80)))),
            _mm256_shuffle_epi8(Table(Lookup(kMarkBits, 0)), _mm256_and_si256(next, nibble)));
        // After a byte of 0x80 and above, the second of a letter or of a mark, the steps decide.
        const auto no_marks = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(marks, _mm256_setzero_si256())));
        if ((~no_marks & static_cast<std::uint32_t>(_mm256_movemask_epi8(before))) != 0) {
            return false;
        }
        const __m256i small = _mm256_or_si256(before, _mm256_set1_epi8(0x20));
        const __m256i taken = _mm256_and_si256(
            marks, _mm256_and_si256(
                       _mm256_shuffle_epi8(Table(Lookup(kMarksTakenByLow, 0)),
                                           _mm256_and_si256(small, nibble)),
                       _mm256_shuffle_epi8(Table(Lookup(kMarksTakenByHigh, 0)),
                                           _mm256_and_si256(_mm256_srli_epi16(small, 4), nibble))));
        dropped = ~static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(taken, _mm256_setzero_si256())));
        return true;
    }

    // The block, or false, without writing, for a block with a mark's lead unless `kMarks`,
    // and for one with a mark that the vectors cannot decide.
    template <bool kMarks>
    [[gnu::target("avx2"), gnu::always_inline]] static inline bool ConvertBlock(
        const std::uint8_t* input, std::uint8_t* output, std::uint32_t& first_kept,
        std::size_t& written) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input + 1));
        const __m256i nibble = _mm256_set1_epi8(0x0F);
        // Lead bytes C0 to CE give their low nibble, every other byte 0F, a zero from the lookups.
        const __m256i lead = _mm256_min_epu8(
            _mm256_xor_si256(bytes, _mm256_set1_epi8(static_cast<char>(0xC0))), nibble);
        const __m256i low = _mm256_and_si256(next, nibble);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(next, 4), nibble);
        const __m256i lead_offset = _mm256_shuffle_epi8(Table(Lookup(kOffsets, 0)), lead);
        std::uint32_t dropped = 0;  // the first bytes of the marks dropped
        if (_mm256_movemask_epi8(lead_offset) != 0) {
            if (!kMarks || !FindDroppedMarks(input, dropped)) return false;
        }
        const __m256i group = _mm256_and_si256(
            _mm256_and_si256(_mm256_shuffle_epi8(Table(Lookup(kLeadGroups, 3)), lead),
                             _mm256_shuffle_epi8(Table(Lookup(kHighGroups, 8)), high)),
            _mm256_shuffle_epi8(Table(Lookup(kLowGroups, 0)), low));
        const __m256i place = _mm256_add_epi8(
            low,
            _mm256_add_epi8(lead_offset, _mm256_shuffle_epi8(Table(Lookup(kOffsets, 0)), high)));
        // Places 0 to 15 from the first half of the table, 16 to 31 (bit 4, shifted to the top
        // of the byte) from the second; the lookups take the low nibble.
        const __m256i plain = _mm256_xor_si256(
            _mm256_blendv_epi8(_mm256_shuffle_epi8(Table(Lookup(kPlainLetters, 0)), place),
                               _mm256_shuffle_epi8(Table(Lookup(kPlainLetters, 0, 16)), place),
                               _mm256_slli_epi16(place, 3)),
            next);
        const __m256i no_letter = _mm256_cmpeq_epi8(group, _mm256_setzero_si256());
        const __m256i converted = _mm256_blendv_epi8(plain, bytes, no_letter);

        // A letter's second byte is dropped, and both of a mark's, in the next block for a
        // letter or a mark that ends this one.
        const auto others = static_cast<std::uint32_t>(_mm256_movemask_epi8(no_letter));
        const std::uint32_t keep = (others << 1 | first_kept) & ~(dropped | dropped << 1);
        first_kept = (others & ~dropped) >> 31;
        Close(_mm256_castsi256_si128(converted), keep & 0xFFFF, output);
        Close(_mm256_extracti128_si256(converted, 1), keep >> 16,
              output + __builtin_popcount(keep & 0xFFFF));
        written += static_cast<std::size_t>(__builtin_popcount(keep));
        return true;
    }
};

// The lookups are the Czech letters'; the other sets' letters are stepped through.
template <LetterSet kLetters>
struct Avx2Vector {
    static constexpr std::size_t kWidth = 32;
    static constexpr bool kConvertsLetters = kLetters == LetterSet::kCzech;
    template <bool kMarks>
    [[gnu::target("avx2")]] static bool ConvertLetters(const std::uint8_t* input,
                                                       std::uint8_t* output,
                                                       std::uint32_t& first_kept,
                                                       std::size_t& written) {
        return Avx2Letters::ConvertBlock<kMarks>(input, output, first_kept, written);
    }
    [[gnu::target("avx2"), gnu::noinline]] static UnaccentStep UnaccentWithMarks(
        const std::uint8_t* input, std::size_t count, std::uint8_t* output, std::uint8_t& previous,
        bool more_follows, std::size_t read, std::size_t written, std::uint32_t first_kept);
    [[gnu::target("avx2")]] static void Copy(const std::uint8_t* from, std::uint8_t* to) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)));
    }
    [[gnu::target("avx2")]] static std::uint32_t TopBits(const std::uint8_t* from) {
        return static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from))));
    }
};

template <LetterSet kLetters>
[[gnu::target("sse2"), gnu::force_align_arg_pointer, gnu::flatten]] UnaccentStep UnaccentSse2(
    const std::uint8_t* input, std::size_t count, std::uint8_t* output, std::uint8_t& previous,
    bool more_follows) {
    return UnaccentBlocks<Sse2Vector, kLetters>(input, count, output, previous, more_follows);
}

template <LetterSet kLetters>
[[gnu::target("avx2"), gnu::force_align_arg_pointer, gnu::flatten]] UnaccentStep UnaccentAvx2(
    const std::uint8_t* input, std::size_t count, std::uint8_t* output, std::uint8_t& previous,
    bool more_follows) {
    return UnaccentBlocks<Avx2Vector<kLetters>, kLetters>(input, count, output, previous,
                                                          more_follows);
}

template <LetterSet kLetters>
[[gnu::target("avx2"), gnu::force_align_arg_pointer, gnu::flatten, gnu::noinline]] UnaccentStep
Avx2Vector<kLetters>::UnaccentWithMarks(const std::uint8_t* input, std::size_t count,
                                        std::uint8_t* output, std::uint8_t& previous,
                                        bool more_follows, std::size_t read, std::size_t written,
                                        std::uint32_t first_kept) {
    return UnaccentBlocks<Avx2Vector, kLetters, true>(input, count, output, previous, more_follows,
                                                      read, written, first_kept);
}

}  // namespace

std::vector<Utf8UnaccentVersion> FindUtf8UnaccentVersions(LetterSet letters) {
    return ForEachLetterSet(letters, []<LetterSet kLetters>() {
        std::vector<Utf8UnaccentVersion> versions = {{"plain", &Utf8UnaccentPlain<kLetters>}};
        __builtin_cpu_init();
        if (__builtin_cpu_supports("sse2")) versions.push_back({"sse2", &UnaccentSse2<kLetters>});
        if (__builtin_cpu_supports("avx2")) versions.push_back({"avx2", &UnaccentAvx2<kLetters>});
        if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi") &&
            __builtin_cpu_supports("avx512vbmi2")) {
            versions.push_back({"avx512vbmi2", Utf8UnaccentAvx512Vbmi2(kLetters)});
        }
        return versions;
    });
}

}  // namespace holovar
