#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Signs what the release builds: Authenticode (Debian's osslsigncode) on the Windows programs and
# the MSI, OpenPGP (gpg) on SHA256SUMS.
#
#     sign.sh mode              prints how this build signs: keys, attach or none
#     sign.sh check             refuses keys that cannot sign, saying why
#     sign.sh FILE NAME         signs the program or MSI FILE in place, as NAME
#     sign.sh sums FILE         FILE.asc, a detached armored OpenPGP signature of FILE
#
# With keys, from the environment (keep them off the repository, and where possible off the
# build machine's disk: a smart card's PKCS#11 key via gpg, a file on a removable drive):
#
#     VANDREL_SIGN_PKCS12          the code-signing certificate, its chain and key, one PKCS#12 file
#     VANDREL_SIGN_CERT            or the certificate (and its chain) in PEM,
#     VANDREL_SIGN_KEY                and its key in PEM
#     VANDREL_SIGN_PASSWORD        the password of the key, if it has one
#     VANDREL_SIGN_TIMESTAMP_URL   an RFC 3161 time-stamping service, if wanted
#     VANDREL_OPENPGP_KEY          the OpenPGP key (fingerprint) in gpg's keyring (GNUPGHOME)
#     VANDREL_OPENPGP_PASSWORD     its passphrase, if gpg is to be given it rather than ask
#
# Each signature is also written, in PEM, to VANDREL_SIGNATURES_OUT/NAME.pem when that is set.
#
# With published signatures instead, and no key at all:
#
#     VANDREL_SIGNATURES      a folder of NAME.pem as a signed build wrote them (and SHA256SUMS.asc)
#     VANDREL_SIGNATURES_CA   the root certificate they chain to (default: the system's roots)
#
# Each is attached to the file built from the same source, which gives the signed file byte for
# byte: the signing time inside is the commit's (SOURCE_DATE_EPOCH), not the clock's.
set -euo pipefail

say() { echo "sign: $*" >&2; }
refuse() {
    say "$*"
    exit 1
}

mode() {
    local keys="${VANDREL_SIGN_PKCS12:-}${VANDREL_SIGN_CERT:-}${VANDREL_SIGN_KEY:-}${VANDREL_OPENPGP_KEY:-}"
    if [ -n "$keys" ] && [ -n "${VANDREL_SIGNATURES:-}" ]; then
        refuse "give keys (VANDREL_SIGN_*, VANDREL_OPENPGP_KEY) or published signatures (VANDREL_SIGNATURES), not both"
    elif [ -n "$keys" ]; then
        echo keys
    elif [ -n "${VANDREL_SIGNATURES:-}" ]; then
        echo attach
    else
        echo none
    fi
}

# The password goes to openssl and osslsigncode through a pipe, never on a command line.
password() { printf '%s\n' "${VANDREL_SIGN_PASSWORD:-}"; }

# The certificate (leaf first) that signs, in PEM, on standard output.
certificate() {
    if [ -n "${VANDREL_SIGN_PKCS12:-}" ]; then
        openssl pkcs12 -in "$VANDREL_SIGN_PKCS12" -nokeys -clcerts -passin fd:3 3< <(password) 2>/dev/null \
            || openssl pkcs12 -legacy -in "$VANDREL_SIGN_PKCS12" -nokeys -clcerts -passin fd:3 3< <(password) 2>/dev/null
    else
        openssl x509 -in "$VANDREL_SIGN_CERT"
    fi
}

check_authenticode() {
    local file
    if [ -n "${VANDREL_SIGN_PKCS12:-}" ]; then
        [ -z "${VANDREL_SIGN_CERT:-}${VANDREL_SIGN_KEY:-}" ] \
            || refuse "give VANDREL_SIGN_PKCS12 or VANDREL_SIGN_CERT with VANDREL_SIGN_KEY, not both"
        [ -r "$VANDREL_SIGN_PKCS12" ] || refuse "the code-signing key file $VANDREL_SIGN_PKCS12 (VANDREL_SIGN_PKCS12) cannot be read"
        certificate >/dev/null || refuse "$VANDREL_SIGN_PKCS12 does not open with the password given (VANDREL_SIGN_PASSWORD)"
    else
        { [ -n "${VANDREL_SIGN_CERT:-}" ] && [ -n "${VANDREL_SIGN_KEY:-}" ]; } \
            || refuse "Authenticode needs VANDREL_SIGN_PKCS12, or VANDREL_SIGN_CERT with VANDREL_SIGN_KEY"
        for file in "$VANDREL_SIGN_CERT" "$VANDREL_SIGN_KEY"; do
            [ -r "$file" ] || refuse "the code-signing file $file cannot be read"
        done
        certificate >/dev/null 2>&1 || refuse "$VANDREL_SIGN_CERT (VANDREL_SIGN_CERT) holds no PEM certificate"
        openssl pkey -in "$VANDREL_SIGN_KEY" -passin fd:3 -noout 3< <(password) 2>/dev/null \
            || refuse "$VANDREL_SIGN_KEY does not open with the password given (VANDREL_SIGN_PASSWORD)"
        [ "$(certificate | openssl x509 -noout -pubkey)" = "$(openssl pkey -in "$VANDREL_SIGN_KEY" -passin fd:3 -pubout 3< <(password))" ] \
            || refuse "the key $VANDREL_SIGN_KEY is not the key of the certificate $VANDREL_SIGN_CERT"
    fi
    local cert subject
    cert="$(certificate)"
    subject="$(openssl x509 -noout -subject -nameopt utf8,sep_comma_plus <<<"$cert" | sed 's/^subject=//')"
    openssl x509 -noout -checkend 0 <<<"$cert" >/dev/null \
        || refuse "the code-signing certificate of $subject expired on $(openssl x509 -noout -enddate <<<"$cert" | sed 's/^notAfter=//')"
    [ "$(date -u -d "$(openssl x509 -noout -startdate <<<"$cert" | sed 's/^notBefore=//')" +%s)" -le "$(date -u +%s)" ] \
        || refuse "the code-signing certificate of $subject is not valid before $(openssl x509 -noout -startdate <<<"$cert" | sed 's/^notBefore=//')"
    local uses
    uses="$(openssl x509 -noout -ext extendedKeyUsage <<<"$cert" 2>/dev/null | sed '1d; s/^ *//')"
    [[ ", $uses," == *", Code Signing,"* ]] \
        || refuse "the certificate of $subject is not for code signing (its uses: ${uses:-none named})"
    say "Authenticode with the certificate of $subject"
}

check_openpgp() {
    [ -n "${VANDREL_OPENPGP_KEY:-}" ] || refuse "VANDREL_OPENPGP_KEY names no OpenPGP key to sign SHA256SUMS with"
    local probe
    probe="$(mktemp)"
    echo probe >"$probe"
    if ! openpgp_sign "$probe" >/dev/null 2>&1; then
        rm -f "$probe" "$probe.asc"
        refuse "gpg cannot sign with the OpenPGP key $VANDREL_OPENPGP_KEY (VANDREL_OPENPGP_KEY) from ${GNUPGHOME:-~/.gnupg}"
    fi
    rm -f "$probe" "$probe.asc"
    say "OpenPGP with the key $VANDREL_OPENPGP_KEY"
}

openpgp_sign() {
    local passphrase=()
    [ -z "${VANDREL_OPENPGP_PASSWORD:-}" ] || passphrase=(--pinentry-mode loopback --passphrase-fd 3)
    gpg --batch --yes --quiet "${passphrase[@]}" --local-user "$VANDREL_OPENPGP_KEY" --armor --detach-sign \
        --output "$1.asc" "$1" 3< <(printf '%s\n' "${VANDREL_OPENPGP_PASSWORD:-}")
}

# sign_file FILE NAME — with the keys, or with NAME's published signature.
sign_file() {
    local file="$1" name="$2" signed="$1.signing"
    case "$how" in
    keys)
        local credentials=(-pkcs12 "${VANDREL_SIGN_PKCS12:-}")
        [ -n "${VANDREL_SIGN_PKCS12:-}" ] || credentials=(-certs "$VANDREL_SIGN_CERT" -key "$VANDREL_SIGN_KEY")
        local stamp=()
        [ -z "${VANDREL_SIGN_TIMESTAMP_URL:-}" ] || stamp=(-ts "$VANDREL_SIGN_TIMESTAMP_URL")
        osslsigncode sign "${credentials[@]}" -readpass /dev/fd/3 -h sha256 -time "${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}" "${stamp[@]}" \
            -in "$file" -out "$signed" 3< <(password) >/dev/null || { rm -f "$signed"; refuse "osslsigncode could not sign $name"; }
        if [ -n "${VANDREL_SIGNATURES_OUT:-}" ]; then
            mkdir -p "$VANDREL_SIGNATURES_OUT"
            osslsigncode extract-signature -pem -in "$signed" -out "$VANDREL_SIGNATURES_OUT/$name.pem" >/dev/null
        fi
        ;;
    attach)
        local signature="$VANDREL_SIGNATURES/$name.pem" ca=()
        [ -r "$signature" ] || refuse "no published signature $signature"
        [ -z "${VANDREL_SIGNATURES_CA:-}" ] || ca=(-CAfile "$VANDREL_SIGNATURES_CA")
        osslsigncode attach-signature "${ca[@]}" -sigin "$signature" -in "$file" -out "$signed" >/dev/null \
            || { rm -f "$signed"; refuse "the signature $signature is not a signature of this build's $name"; }
        ;;
    none) refuse "no keys and no signatures to sign $name with" ;;
    esac
    mv "$signed" "$file"
}

[ $# -ge 1 ] || refuse "usage: sign.sh mode | check | FILE NAME | sums FILE"
how="$(mode)"
case "$1" in
mode) echo "$how" ;;
check)
    case "$how" in
    keys)
        check_authenticode
        check_openpgp
        ;;
    attach)
        [ -d "$VANDREL_SIGNATURES" ] || refuse "the signatures folder $VANDREL_SIGNATURES (VANDREL_SIGNATURES) does not exist"
        say "the published signatures in $VANDREL_SIGNATURES"
        ;;
    none) ;;
    esac
    ;;
sums)
    case "$how" in
    keys)
        openpgp_sign "$2" || refuse "gpg could not sign $2"
        if [ -n "${VANDREL_SIGNATURES_OUT:-}" ]; then
            mkdir -p "$VANDREL_SIGNATURES_OUT"
            cp "$2.asc" "$VANDREL_SIGNATURES_OUT/"
        fi
        ;;
    attach)
        [ -r "$VANDREL_SIGNATURES/$(basename "$2").asc" ] || refuse "no published signature $VANDREL_SIGNATURES/$(basename "$2").asc"
        cp "$VANDREL_SIGNATURES/$(basename "$2").asc" "$2.asc"
        ;;
    none) ;;
    esac
    ;;
*)
    [ $# -eq 2 ] || refuse "usage: sign.sh FILE NAME"
    sign_file "$1" "$2"
    ;;
esac
