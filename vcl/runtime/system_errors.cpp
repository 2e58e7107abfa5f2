/*
 * Pairs the English and Polish wordings in one constant table, both searched by number and handed
 * out whole, so the two ways in cannot disagree.
 */
#include "vcl/runtime/system_errors.h"

#include <cerrno>
#include <cstring>

namespace vcl {

namespace {

constexpr TSystemErrorText kTexts[] = {
    {EACCES, "permission denied", "brak uprawnień"},
    {EPERM, "operation not permitted", "operacja niedozwolona"},
    {EROFS, "the file system is read-only", "system plików jest tylko do odczytu"},
    {ENOSPC, "no space left on the disk", "brak miejsca na dysku"},
    {EDQUOT, "the disk quota is used up", "wyczerpany przydział miejsca na dysku"},
    {EISDIR, "it is a directory", "to jest katalog"},
    {ENOENT, "no such file or folder", "nie ma takiego pliku ani folderu"},
    {ENOTDIR, "a part of the path is not a folder", "część ścieżki nie jest folderem"},
    {EIO, "input/output error of the disk", "błąd wejścia/wyjścia dysku"},
};

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const TSystemErrorText> SystemErrorTexts() { return kTexts; }

std::string SystemErrorText(int error, bool polish) {
    for (const TSystemErrorText& t : kTexts)
        if (t.Error == error) return polish ? t.Polish : t.English;
    // `polish` has no effect here. Returning a string copies the text, which a later strerror call
    // may overwrite.
    return std::strerror(error);
}

}  // namespace vcl
