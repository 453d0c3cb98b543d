#pragma once
#include "console/keys.h"
#include "console/screen.h"

namespace frontends {

// How the picture reaches a person and the keys come back.
class Frontend : public console::KeySource {
public:
    // The program ends with this picture: the front end has its last word (a
    // headless dump, a terminal given back in its normal state).
    virtual void finish(console::Screen const& last) = 0;
};

}
