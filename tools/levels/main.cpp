// velmora-levels: builds the level pack from the King James text and reports on a pack.
#include <malloc.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/levels/LevelPackBuilder.h"
#include "tools/levels/PackReport.h"

namespace {

constexpr const char* USAGE =
    "usage:\n"
    "  velmora-levels build --kjv FILE --dict FILE --out PACK [--definitions FILE]\n"
    "                       [--originals DIR]\n"
    "  velmora-levels stats PACK\n"
    "  velmora-levels inspect PACK PATH\n"
    "  velmora-levels dump PACK\n"
    "  velmora-levels define PACK WORD [--in \"BOOK C:V\"]\n"
    "  velmora-levels --help | --version\n";

int Usage() {
    std::cerr << USAGE;
    return 2;
}

int Build(int argc, char** argv) {
    std::string kjv, dict, out, definitions, originals;
    for (int i = 2; i < argc; ++i) {
        // "--opt=value" is the same as "--opt value".
        std::string option = argv[i];
        const size_t eq = option.find('=');
        const bool attached = option.rfind("--", 0) == 0 && eq != std::string::npos;
        if (attached) option.resize(eq);
        std::string* target = nullptr;
        if (option == "--kjv") target = &kjv;
        if (option == "--dict") target = &dict;
        if (option == "--out") target = &out;
        if (option == "--definitions") target = &definitions;
        if (option == "--originals") target = &originals;
        if (!target) return Usage();
        if (attached) {
            *target = std::string(argv[i]).substr(eq + 1);
        } else {
            if (i + 1 >= argc) return Usage();
            *target = argv[++i];
        }
    }
    if (kjv.empty() || dict.empty() || out.empty()) return Usage();
    // Made on the heap and never freed: the process ends right after, and freeing the million
    // small strings of a whole Bible's records would cost more than the rest of the exit.
    LevelPackBuilder& builder = *new LevelPackBuilder;
    builder.SetDefinitions(definitions);
    builder.SetOriginals(originals);
    if (!builder.Build(kjv, dict, out)) {
        std::cerr << "velmora-levels: " << builder.Error() << "\n";
        return 1;
    }
    std::cout << "velmora-levels: wrote " << out << " (" << builder.Levels().size() << " levels";
    if (!definitions.empty()) {
        std::cout << ", meanings for " << builder.Meanings().size() << " of "
                  << builder.VerseWordCount() << " words of the verses";
    }
    std::cout << ")\n";
    if (!originals.empty()) {
        const LevelPackBuilder::Alignment& a = builder.AlignmentCounts();
        std::cout << "velmora-levels: aligned " << a.aligned << " of " << a.words
                  << " words of the verses with the Strong's-numbered text (" << a.tagged
                  << " with an original word, " << a.versesMissing << " of " << a.verses
                  << " verses missing there), " << a.entries << " dictionary entries\n";
    }
    std::cout << std::flush;
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    // The build's threads make a great many small strings: their heaps grow in big steps and
    // are never given back, so they do not queue on the kernel's memory map page by page.
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::cout << "velmora-levels builds Velmora's level pack and reports on a pack.\n" << USAGE;
        return 0;
    }
    if (command == "--version") {
        std::cout << "velmora-levels " << VELMORA_VERSION << "\n";
        return 0;
    }
    if (command == "build") return Build(argc, argv);
    if (command == "stats" && argc == 3)
        return PackReport::Stats(argv[2], std::cout, std::cerr) ? 0 : 1;
    if (command == "inspect" && argc == 4) {
        return PackReport::Inspect(argv[2], argv[3], std::cout, std::cerr) ? 0 : 1;
    }
    if (command == "define" && argc == 4)
        return PackReport::Define(argv[2], argv[3], std::cout, std::cerr) ? 0 : 1;
    if (command == "define" && argc == 6 && std::string(argv[4]) == "--in")
        return PackReport::Define(argv[2], argv[3], std::cout, std::cerr, argv[5]) ? 0 : 1;
    if (command == "dump" && argc == 3)
        return PackReport::Dump(argv[2], std::cout, std::cerr) ? 0 : 1;
    return Usage();
}
