# Sourced by run.sh, test.sh and the tools: the Debian packages they need, and how to get them.

GAME_PACKAGES=(
    g++ cmake ninja-build pkgconf
    libbox2d-dev libpugixml-dev nlohmann-json3-dev libfmt-dev libsigc++-3.0-dev libcli11-dev
    libsdl2-dev libsdl2-image-dev libgl1-mesa-dri libegl1 libgl1
    libavcodec-dev libavformat-dev libavutil-dev libmpg123-dev libpng-dev libjpeg62-turbo-dev zlib1g-dev
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool pulseaudio pulseaudio-utils)
# The asset baker's, which its own tests need too.
BAKER_PACKAGES=(
    python3 python3-numpy python3-scipy python3-pil python3-lxml
    python3-gi python3-gi-cairo python3-cairo gir1.2-rsvg-2.0 fonts-league-spartan
    abcmidi fluidsynth fluid-soundfont-gm ffmpeg
)

# Installs those of the given packages that are missing. Where there is no apt, it only lists them.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Make sure that you have your system's equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Please install as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}" >&2
}
