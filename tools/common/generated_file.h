// The generators' last step for each file they make: write it, or in check mode compare it
// with the file already there.
#pragma once
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace tools {

enum class TGeneratedFile { Same, Written, Differs, WriteFailed };

inline TGeneratedFile WriteOrCheckGenerated(const std::string& path, const std::string& bytes, bool check) {
    if (check) {
        std::ifstream f(path, std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()) == bytes)
            return TGeneratedFile::Same;
        std::cerr << "differs: " << path << "\n";
        return TGeneratedFile::Differs;
    }
    std::ofstream o(path, std::ios::binary);
    o << bytes;
    if (!o) {
        std::cerr << "cannot write " << path << "\n";
        return TGeneratedFile::WriteFailed;
    }
    return TGeneratedFile::Written;
}

}  // namespace tools
