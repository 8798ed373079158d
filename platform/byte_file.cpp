// The parts of the byte files that are the same on every system.
#include "platform/byte_file.h"

#include <new>
#include <utility>

#include "platform/io_error.h"

namespace holovar::platform {

namespace {

constexpr std::align_val_t kPageAlignment{4096};

}  // namespace

ByteBuffer::ByteBuffer(std::size_t size)
    : bytes_(static_cast<std::uint8_t*>(::operator new[](size, kPageAlignment))), size_(size) {}

ByteBuffer::~ByteBuffer() { ::operator delete[](bytes_, kPageAlignment); }

ByteReader::ByteReader(std::string_view path) : file_(detail::OpenForReading(path)) {}

ByteReader::~ByteReader() {
    if (file_ != detail::kNoFile) detail::Release(file_);
}

std::size_t ByteReader::Read(std::span<std::uint8_t> buffer) {
    return detail::ReadSome(file_, buffer.data(), buffer.size());
}

std::uint64_t ByteReader::Size() const { return detail::FileSize(file_); }

bool ByteReader::IsSameFileAs(std::string_view path) const {
    return detail::IsSameFile(file_, path);
}

void ByteReader::Close() { detail::CloseChecked(std::exchange(file_, detail::kNoFile)); }

ByteWriter::ByteWriter(std::string_view path) : file_(detail::OpenForWriting(path)) {}

ByteWriter::~ByteWriter() {
    if (file_ == detail::kNoFile) return;
    try {
        // The bytes of a file that this one replaces must not follow the new ones.
        detail::CutTo(file_, length_);
    } catch (const IoError&) {
        // The run is already ending with an earlier failure, which is the one to report.
    }
    detail::Release(file_);
}

void ByteWriter::Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const std::size_t written = detail::WriteSome(file_, bytes.data(), bytes.size());
        length_ += written;
        bytes = bytes.subspan(written);
    }
}

void ByteWriter::Reserve(std::uint64_t size) { detail::Reserve(file_, size); }

void ByteWriter::Close() {
    detail::CutTo(file_, length_);
    detail::CloseChecked(std::exchange(file_, detail::kNoFile));
}

std::optional<std::string> TryReadWholeFile(std::string_view path) {
    if (!IsExistingFile(path)) return std::nullopt;
    try {
        ByteReader file(path);
        const ByteBuffer buffer(kByteFileBufferSize);
        std::string contents;
        while (const std::size_t count = file.Read(buffer.Span())) {
            contents.append(reinterpret_cast<const char*>(buffer.data()), count);
        }
        file.Close();
        return contents;
    } catch (const IoError&) {
        return std::nullopt;
    }
}

}  // namespace holovar::platform
