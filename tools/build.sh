# What ./play and ./check share. Sourced with the checkout in $root.

install_missing_packages() {
    local packages missing=() package
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/packages.txt")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Pennant needs your system's equivalents of: ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local folder="$root/build/$1"
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >&2
    cmake --build "$folder" --parallel "$(nproc)" --target "${@:2}" >&2
}
