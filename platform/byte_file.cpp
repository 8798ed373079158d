// The parts of the byte files that are the same on every system.
#include "platform/byte_file.h"

#include <atomic>
#include <cstdio>
#include <new>
#include <random>
#include <utility>

#include "platform/byte_file_system.h"
#include "platform/io_error.h"

namespace holovar::platform {

namespace {

constexpr std::align_val_t kPageAlignment{4096};

// The longest name of a copy that its hidden file's name repeats, so that the hidden
// name stays within the 255 bytes (or UTF-16 units) that both systems allow a name.
constexpr std::size_t kLongestRepeatedName = 200;

}  // namespace

namespace detail {

// Attempt 0 gives the same name in every run, which lets a later run find and remove what a killed
// one left. For "a.txt" it is ".a.txt.holovar-partial"; later attempts add "-" and 12 hex digits.
// The longest result is 1 + 200 + 16 + 1 + 12 = 230 bytes.
std::string HiddenNameFor(std::string_view name, unsigned attempt) {
    std::string hidden = ".";
    if (name.size() <= kLongestRepeatedName) {
        hidden.append(name);
    } else {
        // FNV-1a: the same long name gives the same number in every run.
        std::uint64_t hash = 0xCBF29CE484222325u;
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
        // 16 hex digits and the terminating null.
        char number[17];
        std::snprintf(number, sizeof number, "%016llx", static_cast<unsigned long long>(hash));
        hidden.append(number);
    }
    hidden.append(".holovar-partial");
    if (attempt == 0) return hidden;
    // Numbers that another run, even one that started at the same moment, does not try.
    static std::atomic<std::uint64_t> next{std::random_device()() * 0x9E3779B97F4A7C15u};
    char number[17];
    // The atomic step hands threads of this process different numbers too; the name takes the
    // leading 12 of the 16 digits.
    std::snprintf(number, sizeof number, "%016llx",
                  static_cast<unsigned long long>(next.fetch_add(0x9E3779B97F4A7C15u)));
    return hidden.append("-").append(number, 12);
}

}  // namespace detail

void InputFiles::Add(std::string_view path, std::string_view name) {
    if (const std::optional<FileIdentity> identity = detail::IdentityOf(path)) {
        Add(*identity, name);
    }
}

void InputFiles::Add(FileIdentity identity, std::string_view name) {
    // The first name stays when the same file is added again, say through a hard link.
    names_.emplace(identity, name);
}

const std::string* InputFiles::NameOf(FileIdentity identity) const {
    const auto found = names_.find(identity);
    // The pointer leads into the map's own node, so later additions leave it valid for as long as
    // this object lives.
    return found == names_.end() ? nullptr : &found->second;
}

bool InputFiles::Holds(std::string_view path) const {
    const std::optional<FileIdentity> identity = detail::IdentityOf(path);
    return identity && NameOf(*identity) != nullptr;
}

void InputFiles::Refuse(FileIdentity identity) const {
    if (const std::string* name = NameOf(identity)) {
        IoError error(std::string(kOutputIsInputText), 0);
        // This is the input's name; the copy's own is set by AboutFile as the error leaves
        // ByteWriter.
        error.SetOtherFile(*name);
        throw error;
    }
}

ByteBuffer::ByteBuffer(std::size_t size)
    : bytes_(static_cast<std::uint8_t*>(::operator new[](size, kPageAlignment))), size_(size) {}

// Memory from the aligned new[] must go back through delete[] with the same alignment.
ByteBuffer::~ByteBuffer() { ::operator delete[](bytes_, kPageAlignment); }

namespace {

// `step`'s result; its IoError names the file at `path`.
template <typename Step>
auto AboutFile(std::string_view path, Step step) {
    try {
        return step();
    } catch (IoError& error) {
        // Caught by reference and rethrown with a bare `throw`, the same error object travels on
        // with its name added.
        error.SetFile(path);
        throw;
    }
}

}  // namespace

ByteReader::ByteReader(std::string_view path) : ByteReader(path, false) {}

ByteReader::ByteReader(std::string_view path, bool streams_too)
    : path_(path),
      opened_(std::make_unique<detail::OpenedFile>(
          AboutFile(path, [&] { return detail::OpenForReading(path, streams_too); }))) {}

// `path_` is declared before `opened_`, so it is already constructed when the lambda's error
// handling reads it.
ByteReader::ByteReader(NativeFile file)
    : opened_(std::make_unique<detail::OpenedFile>(
          AboutFile(path_, [file] { return detail::Describe(file); }))) {}

ByteReader::~ByteReader() {
    if (opened_->file != detail::kNoFile) detail::Release(opened_->file);
}

std::size_t ByteReader::Read(std::span<std::uint8_t> buffer) {
    return AboutFile(path_,
                     [&] { return detail::ReadSome(opened_->file, buffer.data(), buffer.size()); });
}

std::uint64_t ByteReader::Size() const { return opened_->size; }

std::optional<FileIdentity> ByteReader::Identity() const { return opened_->identity; }

void ByteReader::Close() {
    // The handle is forgotten before the close is checked, so that when the close throws, the
    // destructor doesn't release the same handle again.
    AboutFile(path_, [&] { detail::CloseChecked(std::exchange(opened_->file, detail::kNoFile)); });
}

// `original` must still be open here, as its permissions are read from its handle. `inputs` is
// kept as a pointer and consulted again in PutInPlace, so it must outlive the writer.
ByteWriter::ByteWriter(std::string_view path, const ByteReader& original, const InputFiles* inputs,
                       AtAStream at_a_stream)
    : pending_(std::make_unique<detail::PendingFile>(AboutFile(path, [&] {
          return detail::CreateBeside(path, *original.opened_, inputs, at_a_stream);
      }))) {}

// After a successful PutInPlace the handles and the hidden name are already cleared, and this does
// nothing.
ByteWriter::~ByteWriter() { detail::Discard(*pending_); }

void ByteWriter::Write(std::span<const std::uint8_t> bytes) {
    AboutFile(pending_->path, [&] {
        // The system may take fewer bytes than offered: of 10 it takes 4, and the next turn offers
        // the other 6. WriteSome throws rather than return 0, so the loop ends.
        while (!bytes.empty()) {
            const std::size_t written =
                detail::WriteSome(pending_->file, bytes.data(), bytes.size());
            // PutInPlace cuts the file to this count: with 100 bytes reserved and 60 written, it
            // is cut to 60.
            pending_->written += written;
            bytes = bytes.subspan(written);
        }
    });
}

void ByteWriter::Reserve(std::uint64_t size) {
    AboutFile(pending_->path, [&] { detail::Reserve(*pending_, size); });
}

void ByteWriter::PutInPlace() {
    AboutFile(pending_->path, [&] { detail::PutInPlace(*pending_); });
}

bool ByteWriter::IsStream() const { return pending_->stream; }

std::optional<std::string> TryReadWholeFile(std::string_view path) {
    // Asked first, so that a missing file costs no exception; ByteReader checks the file again
    // once it is open.
    if (!IsExistingFile(path)) return std::nullopt;
    try {
        ByteReader file(path);
        const ByteBuffer buffer(kByteFileBufferSize);
        std::string contents;
        // Reading until a count of 0, not up to Size(), also takes in what is appended meanwhile.
        while (const std::size_t count = file.Read(buffer.Span())) {
            contents.append(reinterpret_cast<const char*>(buffer.data()), count);
        }
        // Closed here because the destructor would ignore a failed close, which this way gives
        // nothing.
        file.Close();
        return contents;
    } catch (const IoError&) {
        return std::nullopt;
    }
}

}  // namespace holovar::platform
