/*
 * Runs itemUids over small texts, one for each rule of unfolding, nesting and value parsing, and
 * compares the whole list of UIDs.
 */
#include <gtest/gtest.h>

#include "sync/item_uids.h"

namespace syncing {

namespace {

TEST(ItemUids, FindsEachItemsUidAsWritten)
{
    struct Case {
        std::string name;
        std::string text;
        std::vector<std::string> uids;
    };
    // In the folded case the first blank after the line end marks the fold and is dropped, while
    // the second stays, giving "long uid". The alarm's UID is met at depth 2 and the event's at
    // depth 1, so only the latter is taken.
    Case const cases[] {
        {"one event, CR LF", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a@b\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", {"a@b"}},
        {"folded, LF, lower case", "begin:vcalendar\nbegin:vtodo\nuid:long\n  uid\nend:vtodo\nend:vcalendar\n",
            {"long uid"}},
        {"a parameter with a colon in quotes", "BEGIN:VEVENT\nUID;X-A=\"p:q\":real\nEND:VEVENT\n", {"real"}},
        {"an alarm's UID is not the item's",
            "BEGIN:VEVENT\nBEGIN:VALARM\nUID:alarm\nEND:VALARM\nUID:event\nEND:VEVENT\n", {"event"}},
        {"two items and one without a UID", "BEGIN:VEVENT\nUID:x\nEND:VEVENT\nBEGIN:VTODO\nSUMMARY:y\nEND:VTODO\n",
            {"x", ""}},
        {"a UID outside any item", "BEGIN:VCALENDAR\nUID:calendar\nBEGIN:VJOURNAL\nUID:j\nEND:VJOURNAL\n", {}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(itemUids(c.text), c.uids) << c.name;
}

}

}
