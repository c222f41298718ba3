// orvel-pack: turns CLIPS source files into a class library or rule-set file of the
// engine's own format, one record per construct, in the order of the sources.
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orvel/engine/EngineFile.h"
#include "orvel/pack/ConstructSplitter.h"

namespace {

// Returns 2 for a wrong command line, while main returns 1 when reading, splitting or writing
// fails.
int usage()
{
    std::fprintf(stderr, "usage: orvel-pack [-n name] [-r revision] -o output source.clp...\n");
    return 2;
}

// Binary mode keeps the bytes as they are. False means that the file could not be opened; an empty
// file gives an empty text and true.
bool readWhole(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

std::string baseName(const std::string& path)
{
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path is the
    // name. "out/lib.bin" gives "lib.bin".
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string output, name;
    std::uint32_t revision = 0;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option in last place has no value, fails this test and ends in the usage message
        // below.
        if ((a == "-o" || a == "-n" || a == "-r") && i + 1 < argc) {
            std::string v = argv[++i];
            if (a == "-o")
                output = v;
            else if (a == "-n")
                name = v;
            else
                revision = static_cast<std::uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else {
            sources.push_back(a);
        }
    }
    if (output.empty() || sources.empty())
        return usage();
    if (name.empty())
        name = baseName(output);

    std::vector<std::string> constructs;
    // All sources are read and split before the output is touched, so a mistake in any of them
    // leaves an existing library as it was.
    for (const std::string& path : sources) {
        std::string text;
        if (!readWhole(path, text)) {
            std::fprintf(stderr, "orvel-pack: cannot read %s\n", path.c_str());
            return 1;
        }
        SplitResult r = SplitConstructs(text);
        if (!r.error.empty()) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), r.errorLine, r.error.c_str());
            return 1;
        }
        for (std::string& c : r.constructs)
            constructs.push_back(std::move(c));
    }

    // The file is written beside the output and renamed over it; a link in its place is refused, so that
    // the write never lands in a file elsewhere.
    std::string temp = output + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    std::FILE* f = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (!f) {
        // When fdopen fails the descriptor is still ours to close.
        if (fd >= 0)
            close(fd);
        std::fprintf(stderr, "orvel-pack: cannot create %s\n", temp.c_str());
        return 1;
    }
    engine::EngineFileWriter writer(f, name, revision);
    bool ok = writer.Begin();
    for (std::size_t i = 0; ok && i < constructs.size(); ++i)
        ok = writer.Add(constructs[i]);
    ok = ok && writer.Finish();
    // fclose stands first so that it runs even after a failed write; buffered data may fail only
    // here.
    ok = std::fclose(f) == 0 && ok;
    // The rename swaps the finished file in as one step, so a reader sees the old library or the
    // complete new one. On failure the temporary file is removed.
    if (!ok || std::rename(temp.c_str(), output.c_str()) != 0) {
        std::remove(temp.c_str());
        std::fprintf(stderr, "orvel-pack: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
