#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tj {

/// A file of JSON lines kept under a size bound, where the local stand-ins of the outside services write what
/// a vendor would have received. When the next line would take the file past `maxBytes`, the file is renamed
/// to "<stem>.1<extension>" (replacing the older one) and a fresh file begins, so the history on disk never
/// exceeds about twice the bound however long the game is played. Every line is flushed as it is written:
/// a kill loses at most the line in progress. A line longer than the bound is written alone in a fresh file.
class JsonLinesFile {
public:
    JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes);

    /// Writes one line (a newline is added). False when it could not be written; the next call tries again.
    bool Append(std::string_view line);

    [[nodiscard]] const std::filesystem::path& File() const { return _file; }
    [[nodiscard]] std::filesystem::path RotatedFile() const;
    [[nodiscard]] std::uintmax_t Size() const { return _size; }

private:
    bool Open();
    void Rotate();

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    std::uintmax_t _size = 0;
    std::ofstream _out;
};

}  // namespace tj
