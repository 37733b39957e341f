/*
 * Appends lines to a file that is opened on demand and then held open between calls. Append gets
 * the stream from Open, rotates when the running byte count leaves no room, then writes and
 * flushes. A failed write closes the stream, so the next call reopens the file and measures it
 * again.
 */
#include "services/analytics/json_lines_file.h"

#include <system_error>

namespace tj {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {}

std::filesystem::path JsonLinesFile::RotatedFile() const {
    auto rotated = _file;
    rotated.replace_filename(_file.stem().string() + ".1" + _file.extension().string());
    return rotated;
}

bool JsonLinesFile::Open() {
    if (_out.is_open()) {
        return true;
    }
    std::error_code error;
    const auto existing = std::filesystem::file_size(_file, error);
    _size = error ? 0 : existing;
    _out.open(_file, std::ios::app | std::ios::binary);
    return _out.is_open();
}

void JsonLinesFile::Rotate() {
    _out.close();
    std::error_code error;
    std::filesystem::rename(_file, RotatedFile(), error);
    if (error) {
        // Without a rotated copy the bound still holds: start the file over.
        std::filesystem::remove(_file, error);
    }
    _size = 0;
}

bool JsonLinesFile::Append(std::string_view line) {
    if (!Open()) {
        return false;
    }
    const std::uintmax_t length = line.size() + 1;
    // An empty file is exempt, since rotating it would gain no room. With a bound of 100 and 90
    // bytes held, 9 characters plus the newline still fit; 10 characters rotate.
    if (_size > 0 && _size + length > _maxBytes) {
        Rotate();
        if (!Open()) {
            return false;
        }
    }
    _out.write(line.data(), static_cast<std::streamsize>(line.size()));
    _out.put('\n');
    _out.flush();
    if (!_out) {
        _out.close();
        return false;
    }
    _size += length;
    return true;
}

}  // namespace tj
