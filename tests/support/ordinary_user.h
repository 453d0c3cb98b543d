#pragma once
#include <filesystem>
#include <vector>

#include <grp.h>
#include <unistd.h>

namespace testing_support {

// While it lives, a test run as root acts as an ordinary user (nobody, in no
// other group), whom file modes stop as they stop a user; run as a user, it
// changes nothing. The directory is given to that user first, so only the
// modes of its files stand in the way.
class OrdinaryUser {
public:
    static constexpr uid_t nobody = 65534;

    explicit OrdinaryUser(std::filesystem::path const& directory) : wasRoot_ {::geteuid() == 0}
    {
        if (!wasRoot_)
            return;
        groups_.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
        acting_ = ::getgroups(static_cast<int>(groups_.size()), groups_.data()) >= 0
            && ::chown(directory.c_str(), nobody, nobody) == 0 && ::setgroups(0, nullptr) == 0 && ::setegid(nobody) == 0
            && ::seteuid(nobody) == 0;
    }
    OrdinaryUser(OrdinaryUser const&) = delete;
    OrdinaryUser& operator=(OrdinaryUser const&) = delete;
    ~OrdinaryUser()
    {
        if (wasRoot_) {
            [[maybe_unused]] int const user = ::seteuid(0);
            [[maybe_unused]] int const group = ::setegid(0);
            [[maybe_unused]] int const others = ::setgroups(groups_.size(), groups_.data());
        }
    }

    // False when the test runs as root and could not become the user.
    bool acting() const { return !wasRoot_ || acting_; }

private:
    bool wasRoot_;
    bool acting_ = false;
    std::vector<gid_t> groups_;
};

}
