"""The server side of NTLMv2 for the mail tests: the challenge message and the check of
the client's authenticate message. MD4 is written out here because OpenSSL 3 keeps it
out of its default provider."""

import hmac
import os
import struct


def _rotate(x, n):
    x &= 0xFFFFFFFF
    return ((x << n) | (x >> (32 - n))) & 0xFFFFFFFF


def md4(data: bytes) -> bytes:
    message = data + b"\x80"
    message += b"\0" * ((56 - len(message) % 64) % 64)
    message += struct.pack("<Q", len(data) * 8)
    a, b, c, d = 0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476
    for offset in range(0, len(message), 64):
        x = struct.unpack("<16I", message[offset:offset + 64])
        aa, bb, cc, dd = a, b, c, d
        for i in range(16):
            f = (b & c) | (~b & d)
            a, b, c, d = d, _rotate(a + f + x[i], (3, 7, 11, 19)[i % 4]), b, c
        for i, k in enumerate((0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15)):
            g = (b & c) | (b & d) | (c & d)
            a, b, c, d = d, _rotate(a + g + x[k] + 0x5A827999, (3, 5, 9, 13)[i % 4]), b, c
        for i, k in enumerate((0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15)):
            h = b ^ c ^ d
            a, b, c, d = d, _rotate(a + h + x[k] + 0x6ED9EBA1, (3, 9, 11, 15)[i % 4]), b, c
        a, b, c, d = [(v + w) & 0xFFFFFFFF for v, w in zip((a, b, c, d), (aa, bb, cc, dd))]
    return struct.pack("<4I", a, b, c, d)


def _hmac_md5(key: bytes, data: bytes) -> bytes:
    return hmac.new(key, data, "md5").digest()


def _av_pair(kind: int, value: bytes) -> bytes:
    return struct.pack("<HH", kind, len(value)) + value


SIGNATURE = b"NTLMSSP\0"


class NtlmServer:
    """One exchange: make the challenge, then check the client's answer."""

    def __init__(self):
        self.server_challenge = os.urandom(8)
        self.target_info = (_av_pair(2, "TEST".encode("utf-16-le"))
                            + _av_pair(1, "SERVER".encode("utf-16-le")) + _av_pair(0, b""))

    def challenge(self, negotiate: bytes) -> bytes:
        if not negotiate.startswith(SIGNATURE) or struct.unpack_from("<I", negotiate, 8)[0] != 1:
            raise ValueError("not a negotiate message")
        flags = 0x00000001 | 0x00000200 | 0x00008000 | 0x00080000 | 0x00800000
        name = "TEST".encode("utf-16-le")
        header_size = 48
        return (SIGNATURE + struct.pack("<I", 2)
                + struct.pack("<HHI", len(name), len(name), header_size)
                + struct.pack("<I", flags) + self.server_challenge + b"\0" * 8
                + struct.pack("<HHI", len(self.target_info), len(self.target_info), header_size + len(name))
                + name + self.target_info)

    @staticmethod
    def _field(message: bytes, offset: int) -> bytes:
        length, _, start = struct.unpack_from("<HHI", message, offset)
        return message[start:start + length]

    def check(self, authenticate: bytes, user: str, password: str):
        """The (domain, user) signed in, or None when the proof does not match."""
        if not authenticate.startswith(SIGNATURE) or struct.unpack_from("<I", authenticate, 8)[0] != 3:
            return None
        nt = self._field(authenticate, 20)
        domain = self._field(authenticate, 28).decode("utf-16-le")
        name = self._field(authenticate, 36).decode("utf-16-le")
        if name.upper() != user.upper() or len(nt) < 48:
            return None
        ntowf = _hmac_md5(md4(password.encode("utf-16-le")), (name.upper() + domain).encode("utf-16-le"))
        proof, temp = nt[:16], nt[16:]
        if not hmac.compare_digest(proof, _hmac_md5(ntowf, self.server_challenge + temp)):
            return None
        return domain, name
