# Shared by ./play and ./test, which source it from the project's root.

# Installs those of the packages named in the given lists that are missing.
install_missing() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see $* for what the build needs." >&2
        return
    fi
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in $(sed 's/#.*//' "$@"); do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Configures a build folder, unless it already has the given -DNAME=VALUE settings.
configure() {
    local folder=$1 setting current=true generator=()
    shift
    [[ -f $folder/build.ninja || -f $folder/Makefile ]] || current=false
    [[ -f $folder/CMakeCache.txt ]] || generator=(-G Ninja)
    for setting in "${@#-D}"; do
        grep -qsx "${setting%%=*}:[A-Z]*=${setting#*=}" "$folder/CMakeCache.txt" || current=false
    done
    $current || cmake -S . -B "$folder" "${generator[@]}" "$@"
}

build() {
    cmake --build "$@" --parallel "$(nproc)"
}
