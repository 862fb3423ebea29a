# Shared by ./play, ./check and .ci/run: source it from the project's root.

# What building and playing need on a clean Debian 12.
GAME_PACKAGES=(
    clang-19 cmake ninja-build mold ccache pkg-config
    libsdl2-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libbullet-dev librecast-dev libopenal-dev libfreetype-dev libimgui-dev libglm-dev libstb-dev
    nlohmann-json3-dev libcurl4-openssl-dev ca-certificates libfmt-dev libcli11-dev libgtest-dev libgmock-dev
    fonts-play fonts-wqy-microhei fonts-materialdesignicons-webfont
)
# What the checks need on top: the formatter, and the sanitizers' and the fuzzer's run-times.
CHECK_PACKAGES=(clang-format-19 libclang-rt-19-dev llvm-19)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# install_packages PACKAGE... installs those that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || fail "this needs Debian 12; elsewhere, install the equivalents of: $*"
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == ii* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "sudo is missing; install the packages above as root and try again"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [OPTION...] sets a build folder up, unless that has been done.
configure() {
    local folder=$1
    shift
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 --log-level=WARNING "$@"
}

# run_tests FOLDER [OPTION...] needs no display and no sound card, and keeps away from the player's saves.
run_tests() {
    local folder=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$PWD/$folder/test-home" \
        ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
