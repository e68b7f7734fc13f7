#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent and
# non-interactive; does nothing when everything is already there.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev
          zlib1g-dev libicu-dev libbenchmark-dev)
packages+=(libcurl4-openssl-dev ca-certificates openssl)  # HTTP client transport (TLS); the tests' throw-away CA
packages+=(clang libclang-rt-dev)  # libFuzzer targets (scripts/fuzz.sh)
packages+=(curl iproute2 nodejs)  # end-to-end tests of the service (service/e2e; nodejs: a fetch-based client)
packages+=(python3)  # the lexicon import and its tests (tools/lexdata)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
