# Sourced by the window test and the window benchmark: an X server of their own, and what
# counts as a GL library in a process's mappings.

# The GL, GPU and shader-compiler libraries, as an extended regular expression over
# /proc/PID/maps.
gl_libraries='libGL|libEGL|libGLX|libGLES|libOpenGL|_dri\.so|libgallium|libLLVM|libvulkan'

# start_xvfb FOLDER SCREEN [Xvfb options]: starts Xvfb on a display it picks itself (so runs at
# the same time cannot take each other's), sets xpid and exports DISPLAY once the server has
# named it; up to 20 s. Status 1 when no display came up.
start_xvfb() {
    local folder=$1 screen=$2
    shift 2
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" 3>"$folder/display" >/dev/null 2>&1 &
    xpid=$!
    for _ in $(seq 400); do
        [ -s "$folder/display" ] && break
        kill -0 "$xpid" 2>/dev/null || break
        sleep 0.05
    done
    [ -s "$folder/display" ] || return 1
    export DISPLAY=":$(head -1 "$folder/display")"
}
