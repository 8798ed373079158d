// The vector versions of the UTF-8 conversion for x86 processors (SSE2 and AVX2), and the list
// of those this processor can run.
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "conversion/utf8_unaccent_vbmi2.h"
#include "conversion/utf8_unaccent_versions.h"

namespace holovar {

namespace {

// What stepping through a block read and wrote.
struct BlockStep {
    std::size_t read;
    std::size_t written;
};

// A block that the vectors do not convert has its bytes of 0x80 and above, `others`, found in
// the mask of their top bits, stepped through one by one from the state before the block, and
// after a letter or a mark that went the rest of the block is loaded and stored again, one or
// two places further left.
template <class Vector, LetterSet kLetters>
[[gnu::always_inline]] inline BlockStep StepThroughBlock(const std::uint8_t* input,
                                                         std::uint8_t* output, std::uint32_t others,
                                                         StateFinder<kLetters>& finder) {
    constexpr std::size_t kWidth = Vector::kWidth;
    Vector::Copy(input, output);
    Utf8State stepped;  // after the last character stepped, when `stepped_any`
    bool stepped_any = false;
    // The state before the character at `place`, which is no letter of the set.
    const auto state_before = [&](std::size_t place) -> Utf8State& {
        if (place > 0 && input[place - 1] < 0x80) {
            stepped = StateAfter<kLetters>(input[place - 1]);
        } else if (!stepped_any) {
            stepped = finder.At(input);
        }
        stepped_any = true;
        return stepped;
    };
    std::size_t done = 0;  // up to the end of the last letter or mark that changed
    std::size_t dropped = 0;
    do {
        const auto place = static_cast<std::size_t>(__builtin_ctz(others));
        others &= others - 1;
        const std::uint8_t byte = input[place];
        const std::uint8_t next = input[place + 1];
        if (!MayStartLetterOrMark(byte) || (next & 0xC0) != 0x80) {
            Follow<kLetters>(state_before(place), byte);
            continue;  // kept, and in its place already
        }
        others &= others - 1;  // the second byte, of 0x80 and above too
        const std::uint8_t plain = PlainLetterOfPair<kLetters>(byte, next);
        if (plain != 0) {
            stepped = {};
            stepped_any = true;
            output[place - dropped] = plain;
            ++dropped;
        } else if (TakePair<kLetters>(state_before(place), byte, next)) {
            dropped += 2;
        } else {
            if (place + 2 > kWidth) {  // its second byte is the next block's first
                output[place + 1 - dropped] = next;
                done = place + 2;
            }
            continue;  // kept
        }
        done = place + 2;
        Vector::Copy(input + done, output + done - dropped);
    } while (others != 0);
    const std::size_t advanced = done > kWidth ? done : kWidth;
    // A block that ends in an ASCII byte leaves the state to it.
    if (input[advanced - 1] >= 0x80) finder.Set(input + advanced, stepped);
    return {advanced, advanced - dropped};
}

// The vector versions take a block of bytes at a time: stored whole to the output, which is
// all for a block of ASCII. The AVX2 version converts the other blocks by itself, always
// reading all of a block, so that the next block's place never waits for this one's letters;
// a letter or a mark that starts in its last byte is dealt with in it, and `first_kept` is 0
// while the next block's first byte, its second, is taken already. From the first block with
// a mark's lead on, it goes on in a loop that finds the marks too (`kMarks`). The other blocks
// are stepped through.
template <class Vector, LetterSet kLetters, bool kMarks = false>
[[gnu::always_inline]] inline UnaccentStep UnaccentBlocks(
    const std::uint8_t* input, std::size_t count, std::uint8_t* output, Utf8State& state,
    bool more_follows, StateFinder<kLetters>& finder, std::size_t read = 0, std::size_t written = 0,
    std::uint32_t first_kept = 1) {
    constexpr std::size_t kWidth = Vector::kWidth;
    // A block's last byte may be a letter's lead, whose store of the rest reads a block beyond.
    while (read + 2 * kWidth + 2 <= count) {
        const std::uint32_t others = Vector::TopBits(input + read);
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
                return Vector::UnaccentWithMarks(input, count, output, state, more_follows, finder,
                                                 read, written, first_kept);
            }
        }
        const BlockStep step = Vector::StepThrough(input + read, output + written, others, finder);
        read += step.read;
        written += step.written;
    }
    read += 1 - first_kept;
    finder.At(input + read);
    return UnaccentRest<kLetters>(input, count, output, state, more_follows, read, written);
}

template <LetterSet kLetters>
struct Sse2Vector {
    static constexpr std::size_t kWidth = 16;
    static constexpr bool kConvertsLetters = false;
    [[gnu::target("sse2")]] static BlockStep StepThrough(const std::uint8_t* input,
                                                         std::uint8_t* output, std::uint32_t others,
                                                         StateFinder<kLetters>& finder) {
        return StepThroughBlock<Sse2Vector, kLetters>(input, output, others, finder);
    }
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

// The letters of a set for the lookups of the AVX2 version. A letter's lead (C3 to C5) and its
// continuation's high nibble (8x to Bx) make its row, 0 to 11; rows 12 to 15 hold no letter.
constexpr unsigned kRows = 16;
struct Letter {
    unsigned row;
    unsigned low;  // the continuation's low nibble
    std::uint8_t continuation;
    std::uint8_t plain;
};
constexpr Letter LetterOf(const LetterCodePoint& letter) {
    return {((letter.code_point >> 6) - 3u) * 4 + (letter.code_point >> 4 & 3u),
            letter.code_point & 0xFu, static_cast<std::uint8_t>(0x80 | (letter.code_point & 0x3F)),
            static_cast<std::uint8_t>(letter.plain)};
}

template <LetterSet kLetters>
constexpr auto kSetLetters = [] {
    std::array<Letter, detail::CountIn(kLetters)> letters{};
    std::size_t next = 0;
    for (const LetterCodePoint& code_point : kLetterCodePoints) {
        if (Holds(kLetters, code_point)) letters[next++] = LetterOf(code_point);
    }
    return letters;
}();

// The row of a lead by its low nibble (3 to 5), 12 for a byte that leads none of the letters, and
// at C, the mark's lead CC, a top bit that finds marks; the row part of a continuation by its
// high nibble (8 to B), a top bit for a byte that is none, which the lookups by the row take for 0.
constexpr std::array<std::uint8_t, 16> kLeadRows = {12, 12, 12, 0,  4,    8,  12, 12,
                                                    12, 12, 12, 12, 0x8C, 12, 12, 12};
constexpr std::array<std::uint8_t, 16> kHighRows = {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80,
                                                    0,    1,    2,    3,    0x80, 0x80, 0x80, 0x80};

// The low nibbles of a row's letters, as bits.
template <LetterSet kLetters>
constexpr std::uint16_t LowsOf(unsigned row) {
    std::uint16_t lows = 0;
    for (const Letter& letter : kSetLetters<kLetters>) {
        if (letter.row == row) lows = static_cast<std::uint16_t>(lows | 1u << letter.low);
    }
    return lows;
}

// A group for each different set of low nibbles that rows have, a bit of the lookups each: the
// lookup by the row and the one by the low nibble share a bit only for the set's letters. Eight
// groups take a byte; from the ninth on, they take the top nibble of a second byte, whose lookup
// by the row the doubling of the low nibble shares (see Places).
struct Groups {
    unsigned count = 0;
    std::array<std::array<std::uint8_t, 16>, 2> by_row{};
    std::array<std::array<std::uint8_t, 16>, 2> by_low{};
};
template <LetterSet kLetters>
constexpr Groups MakeGroups() {
    Groups groups;
    std::array<std::uint16_t, kRows> lows_of_group{};
    for (unsigned row = 0; row < kRows; ++row) {
        const std::uint16_t lows = LowsOf<kLetters>(row);
        if (lows == 0) continue;
        unsigned group = 0;
        while (group < groups.count && lows_of_group[group] != lows) ++group;
        if (group == groups.count) {
            if (groups.count == 12) throw "more groups than a byte and a half";
            lows_of_group[groups.count++] = lows;
        }
        const unsigned byte = group / 8;
        const auto bit = static_cast<std::uint8_t>(group < 8 ? 1u << group : 0x10u << (group - 8));
        groups.by_row[byte][row] = static_cast<std::uint8_t>(groups.by_row[byte][row] | bit);
        for (unsigned low = 0; low < 16; ++low) {
            if ((lows >> low & 1) == 0) continue;
            groups.by_low[byte][low] = static_cast<std::uint8_t>(groups.by_low[byte][low] | bit);
        }
    }
    return groups;
}

// Where each letter's plain letter is, in a table of 32 or 64. Without halving, a letter takes
// its low nibble plus its row's offset and stores its plain letter turned by its continuation,
// so that C3's capitals and small letters, 0x20 apart and two rows apart, store the same at the
// same places. A set with more letters halves: the sum of the low nibble and the row's offset,
// plus one, halved, so that a capital and its small letter that are neighbours, as in C4 and C5,
// share a place, and the sum's last bit turns the case of what is stored; C3's rows count their
// low nibbles twice, as their neighbours are letters of their own.
struct Places {
    bool halves = false;
    unsigned size = 32;
    std::array<std::uint8_t, kRows> doubled{};  // 0x0F for a row of C3, when halving
    std::array<std::uint8_t, kRows> offsets{};
    std::array<std::uint8_t, 64> stored{};  // 0 at a free place
};

struct Entry {
    unsigned place;
    std::uint8_t stored;
};
constexpr Entry EntryOf(const Places& places, const Letter& letter, unsigned offset) {
    if (!places.halves) {
        return {(letter.low + offset) % places.size,
                static_cast<std::uint8_t>(letter.plain ^ letter.continuation)};
    }
    const unsigned twice = letter.low + (letter.low & places.doubled[letter.row]);
    return {(twice + offset + 1) / 2 % places.size,
            static_cast<std::uint8_t>(letter.plain ^ ((twice ^ offset) & 1) << 5)};
}

// The places of the rows from `at` on in `order`, each at the first offset where its letters
// find free places or the same stored; false when there is none.
template <LetterSet kLetters>
constexpr bool PlaceRows(Places& places, const std::array<unsigned, kRows>& order, unsigned at) {
    if (at == kRows) return true;
    const unsigned row = order[at];
    // Offsets below 128 keep a halved place, at most (30 + 127 + 1) / 2, clear of the top bit,
    // which empties a lookup.
    const unsigned offsets = places.halves ? 2 * places.size : places.size;
    for (unsigned offset = 0; offset < offsets; ++offset) {
        const std::array<std::uint8_t, 64> before = places.stored;
        bool fits = true;
        for (const Letter& letter : kSetLetters<kLetters>) {
            if (letter.row != row) continue;
            const Entry entry = EntryOf(places, letter, offset);
            std::uint8_t& at_place = places.stored[entry.place];
            fits = fits && (at_place == 0 || at_place == entry.stored);
            at_place = entry.stored;
        }
        places.offsets[row] = static_cast<std::uint8_t>(offset);
        if (fits && PlaceRows<kLetters>(places, order, at + 1)) return true;
        places.stored = before;
    }
    return false;
}

// Whether two rows' letters store the same at the same low nibbles, without halving.
template <LetterSet kLetters>
constexpr bool StoreTheSame(unsigned row, unsigned other) {
    if (LowsOf<kLetters>(row) != LowsOf<kLetters>(other)) return false;
    for (const Letter& letter : kSetLetters<kLetters>) {
        for (const Letter& twin : kSetLetters<kLetters>) {
            if (letter.row == row && twin.row == other && twin.low == letter.low &&
                (twin.plain ^ twin.continuation) != (letter.plain ^ letter.continuation)) {
                return false;
            }
        }
    }
    return true;
}

template <LetterSet kLetters>
constexpr Places FindPlaces() {
    // The rows by their letters, most first.
    std::array<unsigned, kRows> order{};
    for (unsigned row = 0; row < kRows; ++row) order[row] = row;
    for (unsigned sorted = 1; sorted < kRows; ++sorted) {
        for (unsigned at = sorted; at > 0 && std::popcount(LowsOf<kLetters>(order[at])) >
                                                 std::popcount(LowsOf<kLetters>(order[at - 1]));
             --at) {
            std::swap(order[at], order[at - 1]);
        }
    }
    // Without halving, the places the rows need, those of the same letters shared.
    unsigned needed = 0;
    for (unsigned row = 0; row < kRows; ++row) {
        bool shared = false;
        for (unsigned below = 0; below < row; ++below) {
            shared = shared || StoreTheSame<kLetters>(row, below);
        }
        if (!shared) needed += static_cast<unsigned>(std::popcount(LowsOf<kLetters>(row)));
    }
    Places places;
    if (needed > 32) {
        places.halves = true;
        places.size = 64;
        for (unsigned row = 0; row < 4; ++row) places.doubled[row] = 0x0F;
    }
    if (!PlaceRows<kLetters>(places, order, 0)) throw "no offsets give the letters places";
    return places;
}

// The lookups of a set's tables, as the vectors make them.
template <LetterSet kLetters>
struct LetterTables {
    static constexpr Groups kGroups = MakeGroups<kLetters>();
    static constexpr Places kPlaces = FindPlaces<kLetters>();
    // By the row: the doubling of the low nibble and the groups from the ninth on.
    static constexpr std::array<std::uint8_t, kRows> kRowSecond = [] {
        std::array<std::uint8_t, kRows> second{};
        for (unsigned row = 0; row < kRows; ++row) {
            second[row] = static_cast<std::uint8_t>(kPlaces.doubled[row] | kGroups.by_row[1][row]);
        }
        return second;
    }();

    // What the vectors give for a byte and the byte after it: the plain letter, or 0 for none.
    static constexpr std::uint8_t PlainAt(std::uint8_t byte, std::uint8_t next) {
        const unsigned lead = std::min(byte ^ 0xC0u, 0x0Fu);
        const unsigned low = next & 0xFu;
        const unsigned row = kLeadRows[lead] | kHighRows[next >> 4];
        if (row >= 0x80) return 0;
        const bool letter = (kGroups.by_row[0][row] & kGroups.by_low[0][low]) != 0 ||
                            (kRowSecond[row] & kGroups.by_low[1][low]) != 0;
        if (!letter) return 0;
        const unsigned offset = kPlaces.offsets[row];
        if (!kPlaces.halves) return kPlaces.stored[(low + offset) % kPlaces.size] ^ next;
        const unsigned twice = low + (low & kRowSecond[row]);
        return static_cast<std::uint8_t>(kPlaces.stored[(twice + offset + 1) / 2 % kPlaces.size] ^
                                         ((twice ^ offset) & 1) << 5);
    }

    // They find the set's letters, with their plain letters, and nothing else. The bytes C0 to
    // CF give every lead's lookup: any other byte's is that of CF, which leads no letter either.
    static constexpr bool FindTheLettersAlone() {
        for (unsigned byte = 0xC0; byte < 0xD0; ++byte) {
            for (unsigned next = 0; next < 0x100; ++next) {
                const char32_t code_point = (byte & 0x1Fu) << 6 | (next & 0x3Fu);
                const std::uint8_t plain =
                    (next & 0xC0) == 0x80 ? PlainLetterOf(kLetters, code_point) : 0;
                if (PlainAt(static_cast<std::uint8_t>(byte), static_cast<std::uint8_t>(next)) !=
                    plain) {
                    return false;
                }
            }
        }
        return true;
    }
    static_assert(FindTheLettersAlone());
};

// The marks for the AVX2 version: two bits for each mark that the set's letters take, four
// marks a byte, one for the letters 60 to 6F and one for 70 to 7F; looked up by the second
// byte's low nibble (in CC 8x, and in CC Ax where the set has marks there; CC 9x and Bx hold
// none of them). The marks that each ASCII letter takes, by its low nibble, and the bits of its
// high nibble. The byte before a mark is looked up with its 0x20 bit set, as a capital takes its
// small letter's marks.
template <LetterSet kLetters>
struct MarkTables {
    static constexpr std::array<char16_t, kCombiningMarks.size()> kMarks = MarksOf(kLetters).marks;
    static constexpr std::size_t kCount = MarksOf(kLetters).count;
    static constexpr std::size_t kBytes = (kCount + 3) / 4;
    static_assert(kCount > 0 && kBytes <= 3);

    static constexpr bool kAfterA = [] {
        bool after_a = false;
        for (std::size_t mark = 0; mark < kCount; ++mark) {
            if ((kMarks[mark] >> 4 & 1) != 0) throw "a mark in CC 9x or Bx";
            after_a = after_a || (kMarks[mark] >> 5 & 1) != 0;
        }
        return after_a;
    }();

    using Bytes = std::array<std::array<std::uint8_t, 16>, 3>;
    // By the second byte's low nibble, [0] for CC 8x and [1] for CC Ax, each byte of the bits.
    static constexpr std::array<Bytes, 2> kByLow = [] {
        std::array<Bytes, 2> bits{};
        for (std::size_t mark = 0; mark < kCount; ++mark) {
            std::uint8_t& at = bits[kMarks[mark] >> 5 & 1][mark / 4][kMarks[mark] & 0xF];
            at = static_cast<std::uint8_t>(at | 3u << 2 * (mark % 4));
        }
        return bits;
    }();
    // By the low nibble of the byte before, small.
    static constexpr Bytes kTaken = [] {
        Bytes taken{};
        for (unsigned base = 0x60; base < 0x80; ++base) {
            for (std::size_t mark = 0; mark < kCount; ++mark) {
                if (!MakesLetter(kLetters, base, kMarks[mark])) continue;
                std::uint8_t& at = taken[mark / 4][base & 0xF];
                at = static_cast<std::uint8_t>(at | 1u << (2 * (mark % 4) + (base >> 4 & 1)));
            }
        }
        return taken;
    }();
    // By its high nibble: the bits of 6x and of 7x.
    static constexpr std::array<std::uint8_t, 16> kByHigh = {0, 0, 0, 0, 0, 0, 0x55, 0xAA,
                                                             0, 0, 0, 0, 0, 0, 0,    0};

    // Whether the lookups drop a mark of second byte `next` after the ASCII byte `before`.
    static constexpr bool DropsAfter(std::uint8_t before, std::uint8_t next) {
        if ((next & (kAfterA ? 0xD0 : 0xF0)) != 0x80) return false;
        const unsigned small = before | 0x20u;
        for (std::size_t byte = 0; byte < kBytes; ++byte) {
            if ((kByLow[next >> 5 & 1][byte][next & 0xF] & kTaken[byte][small & 0xF] &
                 kByHigh[small >> 4]) != 0) {
                return true;
            }
        }
        return false;
    }

    // They drop after an ASCII byte exactly the marks that make it a letter of the set, capitals
    // as their small letters.
    static constexpr bool DropTheLettersMarksAlone() {
        for (unsigned before = 0; before < 0x80; ++before) {
            for (unsigned next = 0x80; next < 0xC0; ++next) {
                if (DropsAfter(static_cast<std::uint8_t>(before),
                               static_cast<std::uint8_t>(next)) !=
                    MakesLetter(kLetters, before, 0x300 + (next & 0x3F))) {
                    return false;
                }
            }
        }
        return true;
    }
    static_assert(DropTheLettersMarksAlone());
};

// Converts a block of 32 bytes by vector lookups: which of its bytes start one of the set's
// letters, and their plain letters. A letter is a lead byte (its low nibble, for C3 to C5) and
// a continuation (its high and low nibbles): the lead and the high nibble give the row, whose
// groups agree with the low nibble's only for the letters. The plain letter is in a table of 32
// or 64 at a place from the low nibble and the row's offset (see Places). The kept bytes are
// then closed up by shuffles, eight at a time. A mark (its lead CC found by the lead's row) is
// dropped when the byte before it is an ASCII letter that takes it (see MarkTables).
template <LetterSet kLetters>
struct Avx2Letters {
    static constexpr Groups kGroups = LetterTables<kLetters>::kGroups;
    static constexpr Places kPlaces = LetterTables<kLetters>::kPlaces;
    static constexpr std::array<std::uint8_t, kRows> kRowSecond =
        LetterTables<kLetters>::kRowSecond;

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
        using Marks = MarkTables<kLetters>;
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input + 1));
        const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(input - 1));
        const __m256i low = _mm256_and_si256(next, _mm256_set1_epi8(0x0F));
        const __m256i leads = _mm256_and_si256(
            _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(static_cast<char>(0xCC))),
            _mm256_cmpeq_epi8(_mm256_and_si256(next, _mm256_set1_epi8(static_cast<char>(
                                                         Marks::kAfterA ? 0xD0 : 0xF0))),
                              _mm256_set1_epi8(static_cast<char>(0x80))));
        const __m256i small = _mm256_or_si256(before, _mm256_set1_epi8(0x20));
        const __m256i small_low = _mm256_and_si256(small, _mm256_set1_epi8(0x0F));
        __m256i marks = _mm256_setzero_si256();
        __m256i taken = _mm256_setzero_si256();
        AddMarks<0>(low, next, small_low, marks, taken);
        if constexpr (Marks::kBytes > 1) AddMarks<1>(low, next, small_low, marks, taken);
        if constexpr (Marks::kBytes > 2) AddMarks<2>(low, next, small_low, marks, taken);
        taken = _mm256_and_si256(
            taken, _mm256_shuffle_epi8(
                       Table(Lookup(Marks::kByHigh, 0)),
                       _mm256_and_si256(_mm256_srli_epi16(small, 4), _mm256_set1_epi8(0x0F))));
        // After a byte of 0x80 and above, the second of a letter or of a mark, the steps decide.
        if ((Where(marks, leads) & static_cast<std::uint32_t>(_mm256_movemask_epi8(before))) != 0) {
            return false;
        }
        dropped = Where(taken, leads);
        return true;
    }

    // To `marks`, the bits of the set's marks in byte `kByte` of their bits, and to `taken`,
    // those of the marks that the bytes before take, for either high nibble.
    template <std::size_t kByte>
    [[gnu::target("avx2")]] static void AddMarks(__m256i low, __m256i next, __m256i small_low,
                                                 __m256i& marks, __m256i& taken) {
        using Marks = MarkTables<kLetters>;
        static constexpr std::array<std::uint8_t, 32> kIn8x = Lookup(Marks::kByLow[0][kByte], 0);
        static constexpr std::array<std::uint8_t, 32> kInAx = Lookup(Marks::kByLow[1][kByte], 0);
        static constexpr std::array<std::uint8_t, 32> kTaken = Lookup(Marks::kTaken[kByte], 0);
        __m256i mark = _mm256_shuffle_epi8(Table(kIn8x), low);
        if constexpr (Marks::kAfterA) {
            mark = _mm256_blendv_epi8(mark, _mm256_shuffle_epi8(Table(kInAx), low),
                                      _mm256_slli_epi16(next, 2));
        }
        marks = _mm256_or_si256(marks, mark);
        taken = _mm256_or_si256(
            taken, _mm256_and_si256(mark, _mm256_shuffle_epi8(Table(kTaken), small_low)));
    }

    // The places of `leads` where `bits` has some.
    [[gnu::target("avx2")]] static std::uint32_t Where(__m256i bits, __m256i leads) {
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(
            _mm256_andnot_si256(_mm256_cmpeq_epi8(bits, _mm256_setzero_si256()), leads)));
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
        const __m256i lead_row = _mm256_shuffle_epi8(Table(Lookup(kLeadRows, 0)), lead);
        std::uint32_t dropped = 0;  // the first bytes of the marks dropped
        if (_mm256_movemask_epi8(lead_row) != 0) {
            if (!kMarks || !FindDroppedMarks(input, dropped)) return false;
        }
        const __m256i row =
            _mm256_or_si256(lead_row, _mm256_shuffle_epi8(Table(Lookup(kHighRows, 0)), high));
        __m256i group =
            _mm256_and_si256(_mm256_shuffle_epi8(Table(Lookup(kGroups.by_row[0], 0)), row),
                             _mm256_shuffle_epi8(Table(Lookup(kGroups.by_low[0], 0)), low));
        const __m256i row_second = _mm256_shuffle_epi8(Table(Lookup(kRowSecond, 0)), row);
        if constexpr (kGroups.count > 8) {
            group = _mm256_or_si256(
                group, _mm256_and_si256(row_second, _mm256_shuffle_epi8(
                                                        Table(Lookup(kGroups.by_low[1], 0)), low)));
        }
        const __m256i offset = _mm256_shuffle_epi8(Table(Lookup(kPlaces.offsets, 0)), row);
        __m256i place;
        __m256i turn;  // what turns the stored letter into the plain one
        if constexpr (kPlaces.halves) {
            const __m256i twice = _mm256_add_epi8(low, _mm256_and_si256(low, row_second));
            place = _mm256_avg_epu8(twice, offset);
            turn = _mm256_and_si256(_mm256_slli_epi16(_mm256_xor_si256(twice, offset), 5),
                                    _mm256_set1_epi8(0x20));
        } else {
            place = _mm256_add_epi8(low, offset);
            turn = next;
        }
        // Places 0 to 15 from the first quarter of the table, 16 to 31 (bit 4, shifted to the
        // top of the byte) from the second, and in a table of 64 the second half (bit 5) the
        // same; the lookups take the low nibble.
        const __m256i by_bit4 = _mm256_slli_epi16(place, 3);
        __m256i stored = _mm256_blendv_epi8(
            _mm256_shuffle_epi8(Table(Lookup(kPlaces.stored, 0)), place),
            _mm256_shuffle_epi8(Table(Lookup(kPlaces.stored, 0, 16)), place), by_bit4);
        if constexpr (kPlaces.size == 64) {
            stored = _mm256_blendv_epi8(
                stored,
                _mm256_blendv_epi8(_mm256_shuffle_epi8(Table(Lookup(kPlaces.stored, 0, 32)), place),
                                   _mm256_shuffle_epi8(Table(Lookup(kPlaces.stored, 0, 48)), place),
                                   by_bit4),
                _mm256_slli_epi16(place, 2));
        }
        const __m256i plain = _mm256_xor_si256(stored, turn);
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

template <LetterSet kLetters>
struct Avx2Vector {
    static constexpr std::size_t kWidth = 32;
    static constexpr bool kConvertsLetters = true;
    template <bool kMarks>
    [[gnu::target("avx2")]] static bool ConvertLetters(const std::uint8_t* input,
                                                       std::uint8_t* output,
                                                       std::uint32_t& first_kept,
                                                       std::size_t& written) {
        return Avx2Letters<kLetters>::template ConvertBlock<kMarks>(input, output, first_kept,
                                                                    written);
    }
    // A function of its own, whose registers would crowd the vector loop's.
    [[gnu::target("avx2"), gnu::noinline]] static BlockStep StepThrough(
        const std::uint8_t* input, std::uint8_t* output, std::uint32_t others,
        StateFinder<kLetters>& finder);
    [[gnu::target("avx2"), gnu::noinline]] static UnaccentStep UnaccentWithMarks(
        const std::uint8_t* input, std::size_t count, std::uint8_t* output, Utf8State& state,
        bool more_follows, StateFinder<kLetters>& finder, std::size_t read, std::size_t written,
        std::uint32_t first_kept);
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
    const std::uint8_t* input, std::size_t count, std::uint8_t* output, Utf8State& state,
    bool more_follows) {
    StateFinder<kLetters> finder(input, state);
    return UnaccentBlocks<Sse2Vector<kLetters>, kLetters>(input, count, output, state, more_follows,
                                                          finder);
}

template <LetterSet kLetters>
[[gnu::target("avx2"), gnu::force_align_arg_pointer, gnu::flatten]] UnaccentStep UnaccentAvx2(
    const std::uint8_t* input, std::size_t count, std::uint8_t* output, Utf8State& state,
    bool more_follows) {
    StateFinder<kLetters> finder(input, state);
    return UnaccentBlocks<Avx2Vector<kLetters>, kLetters>(input, count, output, state, more_follows,
                                                          finder);
}

template <LetterSet kLetters>
[[gnu::target("avx2"), gnu::flatten, gnu::noinline]] BlockStep Avx2Vector<kLetters>::StepThrough(
    const std::uint8_t* input, std::uint8_t* output, std::uint32_t others,
    StateFinder<kLetters>& finder) {
    return StepThroughBlock<Avx2Vector, kLetters>(input, output, others, finder);
}

template <LetterSet kLetters>
[[gnu::target("avx2"), gnu::force_align_arg_pointer, gnu::flatten, gnu::noinline]] UnaccentStep
Avx2Vector<kLetters>::UnaccentWithMarks(const std::uint8_t* input, std::size_t count,
                                        std::uint8_t* output, Utf8State& state, bool more_follows,
                                        StateFinder<kLetters>& finder, std::size_t read,
                                        std::size_t written, std::uint32_t first_kept) {
    return UnaccentBlocks<Avx2Vector, kLetters, true>(input, count, output, state, more_follows,
                                                      finder, read, written, first_kept);
}

}  // namespace

// In the order that `make bench` measured them, each faster than the one before it on every kind
// of text (docs/design.md); it says so when the last is not the fastest.
std::vector<Utf8UnaccentVersion> FindUtf8UnaccentVersions(LetterSet letters) {
    return WithLetterSet(letters, []<LetterSet kLetters>() {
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
