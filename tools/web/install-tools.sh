#!/usr/bin/env bash
# Installs the Debian packages of the browser build and the deb-src line the library sources come
# from; quiet and quick when all are there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
updated=0
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  echo "Adding Debian's source packages (deb-src bookworm) to apt"
  $sudo tee /etc/apt/sources.list.d/voyage-deb-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  $sudo apt-get update -qq
  updated=1
fi
mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$here/debian-packages.txt")
missing=()
for pkg in "${wanted[@]}"; do
  # nodejs and npm may come from elsewhere: a working command is enough
  if [ "$pkg" = nodejs ] || [ "$pkg" = npm ]; then command -v "${pkg%js}" >/dev/null && continue; fi
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
[ $updated -eq 1 ] || $sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
