#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing.
#   tools/packages.sh play       what it takes to build and play the game
#   tools/packages.sh develop    that, and what the tests, the benchmark and the checks need
set -euo pipefail

play=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libdeflate-dev libx11-dev
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri xdg-utils
    libfmt-dev libglm-dev libpugixml-dev nlohmann-json3-dev
    python3 librsvg2-bin netpbm fonts-quicksand fonts-dosis
)
develop=(
    libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless
    xvfb xdotool x11-apps openbox
    git ccache mold clang-format clang-tidy-16
)

case "${1:-}" in
    play) wanted=("${play[@]}") ;;
    develop) wanted=("${play[@]}" "${develop[@]}") ;;
    *) echo "usage: $0 play|develop" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; make sure that you have your system's equivalents of: ${wanted[*]}" >&2
    exit 0
fi

installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Some packages are missing. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing ${missing[*]}"
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o Acquire::Retries=3 -o DPkg::Lock::Timeout=300)
# One unreachable source need not stop the installation, which fails by itself if it lacks something.
"${apt_get[@]}" update || true
"${apt_get[@]}" install --yes --no-install-recommends "${missing[@]}"
