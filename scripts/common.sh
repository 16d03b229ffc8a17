# Shared by scripts/run, scripts/test and scripts/bench: packages and the build.
set -euo pipefail
QAVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QAVO_BUILD="${QAVO_BUILD:-$QAVO_ROOT/build}"

# Debian packages the program, its tests and its tools need.
QAVO_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libgl-dev qt6-translations-l10n
  qt6-tools-dev qt6-l10n-tools opencc python3
  postgresql postgresql-contrib
  fonts-noto-cjk xvfb xauth
  fonts-arphic-uming poppler-utils
  qt6-svg-dev libemf2svg-dev libwmf-dev fonts-urw-base35
  qt6-charts-dev libqt6opengl6-dev
  libxlsxwriter-dev libminizip-dev libfreexl-dev
  libsqlite3-dev libpq-dev
  qt6-serialport-dev
  libmicrohttpd-dev
  clang libclang-rt-14-dev
  dpkg-dev file desktop-file-utils appstream
  chromium
)

qavo_install_packages() {
  local missing=()
  for p in "${QAVO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# Node for the browser test: Debian's nodejs and npm, unless a node that brings its own npm is
# installed already (such a nodejs conflicts with Debian's npm package).
qavo_install_node() {
  command -v node >/dev/null && command -v npm >/dev/null && return 0
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends nodejs npm >/dev/null
  else
    echo "Missing node. Run:" >&2
    echo "  sudo apt-get install -y nodejs npm" >&2
    exit 1
  fi
}

# puppeteer-core for tests/web, from its lock file; again only when the lock file changed.
qavo_web_test_deps() {
  local dir="$QAVO_ROOT/tests/web"
  [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] && return 0
  (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
}

qavo_build() {
  cmake -S "$QAVO_ROOT" -B "$QAVO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${QAVO_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
  cmake --build "$QAVO_BUILD" -j "$(nproc)"
}
