# What play.sh and test.sh share: sourced from the project's root.

say() { printf '==> %s\n' "$*"; }

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

install_packages() {
    local packages installed package missing=() sudo=()
    mapfile -t packages < <(grep -v -e '^#' -e '^$' packages.txt)
    if ! is_debian_12; then
        say "This is not Debian 12, so nothing is installed for you. You need your system's match for: ${packages[*]}"
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    say "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
    say "Building ($1)"
    [ -f "$2/build.ninja" ] || cmake --preset "$1"
    cmake --build "$2" --target "${3:-all}"
}
