# The systemd user units that run `daywise --sync` and then `vdirsyncer sync`
# every five minutes. They are installed, not enabled: a user enables the
# timer with `systemctl --user enable --now daywise-sync.timer`.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/systemd/daywise-sync.service ${CMAKE_CURRENT_LIST_DIR}/systemd/daywise-sync.timer
    DESTINATION lib/systemd/user)
