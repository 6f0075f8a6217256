#!/usr/bin/env bash
# Makes the certificates of the mail tests once; they are kept in the repository and
# valid for a hundred years. ca.pem signs server.pem (for localhost, 127.0.0.1 and ::1)
# and wrongname.pem (for another name); untrusted.pem signs itself.
set -euo pipefail
cd "$(dirname "$0")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
days=36500
key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:prime256v1 -out "$1" 2>/dev/null; }

key "$work/ca.key"
openssl req -x509 -new -key "$work/ca.key" -subj "/CN=Marklow Test CA" -days $days \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign" -out ca.pem

signed() { # NAME SAN
  key "$1.key"
  openssl req -new -key "$1.key" -subj "/CN=$1" -out "$work/$1.csr"
  printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$2" > "$work/$1.ext"
  openssl x509 -req -in "$work/$1.csr" -CA ca.pem -CAkey "$work/ca.key" -CAcreateserial \
    -CAserial "$work/ca.srl" -days $days -extfile "$work/$1.ext" -out "$1.pem" 2>/dev/null
}
signed server "DNS:localhost,IP:127.0.0.1,IP:::1"
signed wrongname "DNS:mail.invalid"

key untrusted.key
openssl req -x509 -new -key untrusted.key -subj "/CN=localhost" -days $days \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1,IP:::1" -out untrusted.pem
