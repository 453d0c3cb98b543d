/*
 * Lists the libraries an ELF file asks for by reading the file itself, without loading or running
 * it. The identity bytes choose the 32-bit or 64-bit layout, and one template then walks from the
 * header to the program headers, the dynamic section and the string table. Damage found on the way
 * yields an empty list, while nullopt is kept for a file that does not start as an ELF file.
 */
#include "handover/needed_libraries.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include <elf.h>

namespace handover {

namespace {

// Elf32 and Elf64 use the same member names so that neededOf can be written once for both layouts.
struct Elf32 {
    using Header = Elf32_Ehdr;
    using ProgramHeader = Elf32_Phdr;
    using Dynamic = Elf32_Dyn;
};

struct Elf64 {
    using Header = Elf64_Ehdr;
    using ProgramHeader = Elf64_Phdr;
    using Dynamic = Elf64_Dyn;
};

template<typename Value>
std::optional<Value> readAt(std::ifstream& file, std::uint64_t offset)
{
    Value value;
    file.seekg(static_cast<std::streamoff>(offset));
    if (!file.read(reinterpret_cast<char*>(&value), sizeof value))
        return std::nullopt;
    return value;
}

std::string stringAt(std::ifstream& file, std::uint64_t offset)
{
    std::string text;
    file.seekg(static_cast<std::streamoff>(offset));
    std::getline(file, text, '\0');
    return text;
}

// Reads the dynamic section through the program headers, as the loader does;
// the string table's address maps to the file through the loaded segments.
template<typename Elf>
std::vector<std::string> neededOf(std::ifstream& file)
{
    auto const header = readAt<typename Elf::Header>(file, 0);
    if (!header)
        return {};
    std::vector<typename Elf::ProgramHeader> segments;
    // Entries are e_phentsize apart, as the file says, which may differ from the size of the
    // structure read.
    for (unsigned i = 0; i < header->e_phnum; ++i)
        if (auto segment = readAt<typename Elf::ProgramHeader>(file, header->e_phoff + i * header->e_phentsize))
            segments.push_back(*segment);
    auto const dynamic
        = std::find_if(segments.begin(), segments.end(), [](auto const& s) { return s.p_type == PT_DYNAMIC; });
    if (dynamic == segments.end())
        return {};
    // DT_NEEDED holds only an offset into the string table, and DT_STRTAB may come after it, so
    // the offsets are collected first and turned into names at the end.
    std::vector<std::uint64_t> names;
    std::optional<std::uint64_t> table;
    std::uint64_t const end = dynamic->p_offset + dynamic->p_filesz;
    for (std::uint64_t at = dynamic->p_offset; at + sizeof(typename Elf::Dynamic) <= end;
         at += sizeof(typename Elf::Dynamic)) {
        auto const entry = readAt<typename Elf::Dynamic>(file, at);
        if (!entry || entry->d_tag == DT_NULL)
            break;
        if (entry->d_tag == DT_NEEDED)
            names.push_back(entry->d_un.d_val);
        else if (entry->d_tag == DT_STRTAB)
            table = entry->d_un.d_ptr;
    }
    // Without a DT_STRTAB entry the test fails for each segment, so *table below is reached only
    // when table is set.
    auto const loaded = std::find_if(segments.begin(), segments.end(), [&](auto const& s) {
        return table && s.p_type == PT_LOAD && *table >= s.p_vaddr && *table < s.p_vaddr + s.p_filesz;
    });
    if (loaded == segments.end())
        return {};
    // For a table at address 0x401200 in a segment with p_vaddr 0x401000 and p_offset 0x1000, this
    // gives 0x1200 in the file.
    std::uint64_t const tableOffset = *table - loaded->p_vaddr + loaded->p_offset;
    std::vector<std::string> libraries;
    for (std::uint64_t const name : names)
        libraries.push_back(stringAt(file, tableOffset + name));
    return libraries;
}

}

std::optional<std::vector<std::string>> neededLibraries(std::filesystem::path const& file)
{
    std::ifstream in {file, std::ios::binary};
    unsigned char identity[EI_NIDENT] {};
    // A missing file, or one shorter than EI_NIDENT bytes, fails the read and counts as no ELF.
    if (!in.read(reinterpret_cast<char*>(identity), sizeof identity) || std::memcmp(identity, ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    return identity[EI_CLASS] == ELFCLASS64 ? neededOf<Elf64>(in) : neededOf<Elf32>(in);
}

}
