#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Throw-away keys for the signing tests, made afresh in FOLDER each time and trusted by nothing
# outside it:
#
#     signing_keys.sh FOLDER            makes them
#     signing_keys.sh --forget FOLDER   stops their gpg-agent and removes the OpenPGP key
#
#     ca.pem              a certificate authority of its own
#     signer.p12          a code-signing certificate it issued, with its chain and key; the
#                         password is in the file password
#     signer.pem          the same certificate and chain, and its key in signer.key (same password)
#     expired.p12         a code-signing certificate that has expired
#     server.p12          a certificate for web servers, not for code
#     gnupg               a link to the GNUPGHOME holding an OpenPGP key, a short folder under
#                         /tmp (gpg-agent's socket path must fit 107 bytes, wherever the clone
#                         is); its fingerprint is in fingerprint, its public key in openpgp.pgp
#                         (for gpgv --keyring)
#     keys.env            the variables that sign with them (scripts/sign.sh), for env(1)
#
# All of them are valid from 2020, so that any commit's time lies inside them.
set -euo pipefail

forget() {
    [ -L "$1/gnupg" ] || return 0
    local home
    home="$(readlink "$1/gnupg")"
    gpgconf --homedir "$home" --kill gpg-agent 2>/dev/null || true
    rm -rf "$home"
}
if [ "$1" = --forget ]; then
    forget "$2"
    rm -f "$2/gnupg"
    exit 0
fi

folder="$1"
forget "$folder"
rm -rf "$folder"
mkdir -p "$folder"
ln -s "$(mktemp -d /tmp/vandrel-gnupg.XXXXXX)" "$folder/gnupg"
cd "$folder"
head -c 18 /dev/urandom | base64 >password

cat >extensions.cnf <<'EOF'
[code]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
[server]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
EOF
# since YYYY-MM-DD COMMAND...: openssl dates a certificate from its clock.
since() { faketime "$1 00:00:00" "${@:2}"; }
since 2020-01-01 openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 7300 \
    -subj "/CN=Vandrel test CA" -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" 2>/dev/null
# issue NAME SINCE DAYS EXTENSIONS COMMON-NAME
issue() {
    openssl req -newkey rsa:2048 -nodes -keyout "$1.plain.key" -out "$1.csr" -subj "/CN=$5" 2>/dev/null
    since "$2" openssl x509 -req -in "$1.csr" -CA ca.pem -CAkey ca.key -set_serial "0x$(od -An -N8 -tx1 /dev/urandom | tr -d ' ')" \
        -days "$3" -extfile extensions.cnf -extensions "$4" -out "$1.pem" 2>/dev/null
    cat ca.pem >>"$1.pem"
    openssl pkcs12 -export -inkey "$1.plain.key" -in "$1.pem" -passout file:password -out "$1.p12"
}
issue signer 2020-01-01 7300 code 'Vandrel test signer'
issue expired 2020-01-01 30 code 'Vandrel test signer of 2020'
issue server 2020-01-01 7300 server 'vandrel.invalid'
openssl pkey -in signer.plain.key -aes256 -passout file:password -out signer.key
rm -f ./*.plain.key ./*.csr ca.key

GNUPGHOME="$(readlink gnupg)"
export GNUPGHOME
faketime '2020-01-01 00:00:00' gpg --batch --quiet --pinentry-mode loopback --passphrase '' \
    --quick-generate-key 'Vandrel test release <release-test@invalid>' ed25519 sign never 2>/dev/null
gpg --batch --with-colons --list-secret-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }' >fingerprint
gpg --batch --export "$(cat fingerprint)" >openpgp.pgp
[ -s openpgp.pgp ] || { echo "signing_keys: no OpenPGP key was made" >&2; exit 1; }

# The variables that sign with these keys, one NAME=value a line, for env(1).
cat >keys.env <<END
VANDREL_SIGN_PKCS12=$PWD/signer.p12
VANDREL_SIGN_PASSWORD=$(cat password)
VANDREL_OPENPGP_KEY=$(cat fingerprint)
GNUPGHOME=$GNUPGHOME
VANDREL_SIGNATURES_CA=$PWD/ca.pem
END
