/*
 * Joins path and message into one line; only the path goes through platform::shownText.
 */
#include "handover/start_failure.h"

#include "platform/shown_text.h"

namespace handover {

std::string startFailureLine(std::string_view located, std::string_view message)
{
    return "daywise: " + platform::shownText(located) + ": " + std::string {message} + "\n";
}

}
