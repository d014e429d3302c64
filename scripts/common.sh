# What the scripts share. Sourced, not run; leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(getconf _NPROCESSORS_ONLN)}

# has PACKAGE: whether what that Debian package provides is on this machine.
has() {
  case $1 in
    g++) command -v "${CXX:-c++}" ;;
    libgtest-dev | libgmock-dev)
      local library=${1#lib}
      library=${library%-dev}
      "${CXX:-c++}" -std=c++20 -E -x c++ - <<<"#include <$library/$library.h>"
      ;;
    *) type -P "$1" ;;
  esac >/dev/null 2>&1
}

# need PACKAGE...: installs the missing ones on Debian, and elsewhere names them and stops.
need() {
  local package missing=() as_root=()
  for package; do has "$package" || missing+=("$package"); done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  if ! has apt-get || { ((EUID != 0)) && ! has sudo; }; then
    echo "Please install what these Debian packages provide: ${missing[*]}" >&2
    exit 1
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure PRESET. In CI a warning fails the build.
configure() {
  need g++ make cmake
  cmake --preset "$1" --log-level=WARNING ${CI:+-DCMAKE_COMPILE_WARNING_AS_ERROR=ON} >/dev/null
}

# build PRESET [TARGET]
build() {
  configure "$1"
  cmake --build --preset "$1" --parallel "$jobs" --target "${2:-all}"
}
