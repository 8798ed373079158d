// The parts of the byte files that are the same on every system: the buffers.
#include "platform/byte_file.h"

#include <algorithm>
#include <utility>

#include "platform/io_error.h"

namespace holovar::platform {

ByteReader::ByteReader(std::string_view path)
    : file_(detail::OpenForReading(path)),
      buffer_(std::make_unique_for_overwrite<std::uint8_t[]>(kByteFileBufferSize)) {}

ByteReader::~ByteReader() {
    if (file_ != detail::kNoFile) detail::Release(file_);
}

std::span<const std::uint8_t> ByteReader::Read(std::size_t most) {
    if (next_ == end_) {
        next_ = 0;
        end_ = detail::ReadSome(file_, buffer_.get(), kByteFileBufferSize);
    }
    const std::size_t count = std::min(most, end_ - next_);
    const std::span<const std::uint8_t> bytes(buffer_.get() + next_, count);
    next_ += count;
    return bytes;
}

std::uint64_t ByteReader::Size() const { return detail::FileSize(file_); }

bool ByteReader::IsSameFileAs(std::string_view path) const {
    return detail::IsSameFile(file_, path);
}

void ByteReader::Close() { detail::CloseChecked(std::exchange(file_, detail::kNoFile)); }

ByteWriter::ByteWriter(std::string_view path)
    : file_(detail::OpenForWriting(path)),
      buffer_(std::make_unique_for_overwrite<std::uint8_t[]>(kByteFileBufferSize)) {}

ByteWriter::~ByteWriter() {
    if (file_ == detail::kNoFile) return;
    try {
        Flush();
    } catch (const IoError&) {
        // The run is already ending with an earlier failure, which is the one to report.
    }
    try {
        // The bytes of a file that this one replaces must not follow the new ones.
        detail::CutTo(file_, length_);
    } catch (const IoError&) {
        // As above.
    }
    detail::Release(file_);
}

std::span<std::uint8_t> ByteWriter::Room(std::size_t count) {
    if (kByteFileBufferSize - filled_ < count) Flush();
    return {buffer_.get() + filled_, kByteFileBufferSize - filled_};
}

void ByteWriter::Close() {
    Flush();
    detail::CutTo(file_, length_);
    detail::CloseChecked(std::exchange(file_, detail::kNoFile));
}

void ByteWriter::Flush() {
    while (flushed_ < filled_) {
        const std::size_t written =
            detail::WriteSome(file_, buffer_.get() + flushed_, filled_ - flushed_);
        flushed_ += written;
        length_ += written;
    }
    flushed_ = filled_ = 0;
}

std::optional<std::string> TryReadWholeFile(std::string_view path) {
    if (!IsExistingFile(path)) return std::nullopt;
    try {
        ByteReader file(path);
        std::string contents;
        for (auto bytes = file.Read(kByteFileBufferSize); !bytes.empty();
             bytes = file.Read(kByteFileBufferSize)) {
            contents.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
        file.Close();
        return contents;
    } catch (const IoError&) {
        return std::nullopt;
    }
}

}  // namespace holovar::platform
