#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping those present, and fetches the
# CLIPS source the build compiles into Tolvane (orvel/clips/CMakeLists.txt reads it from the cache).
set -euo pipefail
packages=(
  cmake ninja-build g++ ccache
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libevt-utils
  qt6-base-dev fonts-dejavu-core
  xvfb xauth
  poppler-utils
  libcurl4-openssl-dev python3-aiosmtpd
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# CLIPS 6.30: the upstream tarball of Debian's source package `clips`, fetched with apt through a
# sources list of our own (the machine's apt set-up is left as it is) and kept outside the tree.
clips_package=clips
clips_orig=clips_6.30.orig.tar.gz
clips_sha256=66ba5f8f18f95cee162d04efd5ff9c2e1043d9dd97dcbb16db440806410c6784
clips_cache="${XDG_CACHE_HOME:-$HOME/.cache}/sorvik/clips"

clips_fail() {
  echo "install-deps: $*" >&2
  exit 1
}

fetch_clips_source() {
  local tarball="$clips_cache/$clips_orig"
  if [ -f "$tarball" ] && [ "$(sha256sum <"$tarball" | cut -d' ' -f1)" = "$clips_sha256" ]; then
    return
  fi
  local suite uri
  suite=$( (. /etc/os-release && echo "${VERSION_CODENAME:-}") 2>/dev/null || true)
  [ -n "$suite" ] || clips_fail "/etc/os-release names no Debian suite (VERSION_CODENAME)"
  # The mirror this machine installs the suite's packages from, as apt itself reads its sources.
  uri=$(apt-get indextargets --format '$(CODENAME) $(COMPONENT) $(REPO_URI)' 'Created-By: Packages' |
    awk -v suite="$suite" '$1 == suite && $2 == "main" { print $3; exit }')
  [ -n "$uri" ] || clips_fail "no mirror of Debian $suite main in the machine's apt sources"

  local apt_dir="$clips_cache/apt"
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache"
  cat >"$apt_dir/sources/$clips_package.sources" <<SOURCES
Types: deb-src
URIs: $uri
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  local apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
  apt-get "${apt_options[@]}" -qq update ||
    clips_fail "apt-get update of the source index of $uri $suite main failed"

  download=$(mktemp -d)
  trap 'rm -rf "$download"' EXIT
  # apt downloads as its own unprivileged user when run as root.
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then chown _apt "$download"; fi
  # The packaging tarball is not needed (and not served by every mirror): apt's exit status then tells
  # nothing of the orig tarball, which is checked below.
  (cd "$download" && apt-get "${apt_options[@]}" -q source --download-only "$clips_package") \
    >"$download/apt.log" 2>&1 || true

  local where="source package $clips_package from $uri $suite main"
  local fetched
  fetched=$(cd "$download" && find . -maxdepth 1 -name "$clips_package*" -printf '  %s bytes  %f\n' | sort -k3)
  local dsc
  dsc=$(find "$download" -maxdepth 1 -name "${clips_package}_*.dsc" | head -n 1)
  if [ -z "$dsc" ] || [ ! -f "$download/$clips_orig" ]; then
    echo "install-deps: $where: fetched:" >&2
    echo "${fetched:-  nothing}" >&2
    sed 's/^/  apt: /' "$download/apt.log" >&2
    if [ -z "$dsc" ]; then clips_fail "$where: no .dsc was fetched"; fi
    clips_fail "$where: $(basename "$dsc") was fetched but not $clips_orig"
  fi
  local listed actual
  listed=$(awk -v f="$clips_orig" '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on && $3 == f { print $1 }' "$dsc")
  actual=$(sha256sum <"$download/$clips_orig" | cut -d' ' -f1)
  if [ "$actual" != "$listed" ] || [ "$actual" != "$clips_sha256" ]; then
    echo "install-deps: $where: fetched:" >&2
    echo "$fetched" >&2
    clips_fail "$where: $clips_orig has SHA-256 $actual; $(basename "$dsc") lists ${listed:-none}, the build expects $clips_sha256"
  fi
  mkdir -p "$clips_cache"
  mv -f "$dsc" "$clips_cache/"
  mv -f "$download/$clips_orig" "$tarball"
  echo "install-deps: $clips_orig from $where kept in $clips_cache"
}
fetch_clips_source
