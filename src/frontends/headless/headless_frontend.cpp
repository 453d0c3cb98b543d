/*
 * Feeds input bytes through the key decoder until a key is complete and, at the end, writes the
 * last picture out. A file that cannot be written is reported on standard error and does not keep
 * the others from being tried.
 */
#include "frontends/headless/headless_frontend.h"

#include <cstdio>
#include <fstream>

#include <unistd.h>

#include "frontends/headless/picture_files.h"
#include "platform/interrupted.h"
#include "platform/shown_text.h"

namespace frontends::headless {

namespace {

void writeFile(std::string const& path, std::string const& content)
{
    std::ofstream file {path, std::ios::binary};
    file << content;
    // An open that failed leaves the stream in a failed state, so this one test covers opening,
    // writing and flushing.
    if (!file.flush())
        std::fprintf(stderr, "daywise: cannot write %s\n", platform::shownText(path).c_str());
}

}

HeadlessFrontend::HeadlessFrontend(int input, PictureFiles files) : input_ {input}, files_ {std::move(files)}
{
}

std::optional<unsigned char> HeadlessFrontend::nextByte()
{
    if (start_ == end_) {
        ssize_t const got = platform::retryOnInterrupt([&] { return ::read(input_, buffer_, sizeof buffer_); });
        // End of input and a read error both end the keys; start_ and end_ stay equal, so a later
        // call reads again.
        if (got <= 0)
            return std::nullopt;
        start_ = 0;
        end_ = static_cast<std::size_t>(got);
    }
    return buffer_[start_++];
}

console::Key HeadlessFrontend::waitKey(console::Screen const&)
{
    while (auto byte = nextByte())
        if (auto key = decoder_.feed(*byte))
            return *key;
    // A 0 left without its scan code is dropped here.
    throw console::InputEnded {};
}

void HeadlessFrontend::finish(console::Screen const& last)
{
    if (files_.dump)
        writeFile(*files_.dump, dumpText(last));
    if (files_.pixels)
        writeFile(*files_.pixels, pixelMap(last));
    if (files_.png && !writePng(last, *files_.png))
        std::fprintf(stderr, "daywise: cannot write %s\n", platform::shownText(*files_.png).c_str());
    if (!files_.dump && !files_.pixels && !files_.png)
        std::fputs(textRows(last).c_str(), stdout);
}

}
