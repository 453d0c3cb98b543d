/*
 * Gathers text in held_ and hands it to writeAll in larger pieces; the first failed write ends all
 * later ones.
 */
#include "platform/descriptor_output.h"

#include "platform/write_all.h"

namespace platform {

namespace {

constexpr std::size_t pieceSize = 64 * 1024;

}

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_ {descriptor}
{
    held_.reserve(pieceSize);
}

DescriptorOutput::~DescriptorOutput()
{
    flush();
}

void DescriptorOutput::write(std::string_view text)
{
    // What is held goes out first, so a long text sent directly below keeps its place.
    if (held_.size() + text.size() > pieceSize)
        flush();
    if (text.size() >= pieceSize)
        send(text);
    else
        held_ += text;
}

bool DescriptorOutput::flush()
{
    send(held_);
    held_.clear();
    return !failed_;
}

void DescriptorOutput::send(std::string_view bytes)
{
    if (!failed_ && !writeAll(descriptor_, bytes))
        failed_ = true;
}

}
