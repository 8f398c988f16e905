"""tumbrac.https: background downloads that scripts poll, from a TLS server of
the test's own on 127.0.0.1 with a certificate made by openssl."""

import pytest
import tumbrac
from https_server import serving, wait_for

BODY = bytes(i * 7 % 251 for i in range(150000))
ROUTES = {"/pack": (200, BODY), "/late": (200, b"late"), "/missing": (404, b"no such page")}


@pytest.fixture(scope="module", autouse=True)
def server(tmp_path_factory):
    with serving(tmp_path_factory.mktemp("https"), ROUTES, gated={"/late"}) as httpd:
        yield httpd


def take_chunks(response):
    chunks = []

    def drained():
        while (chunk := response.poll()) is not None:
            chunks.append(chunk)
        return response.exhausted

    wait_for(drained)
    return chunks


def test_get_with_the_url_alone_downloads_in_chunks_of_64_kib():
    response = tumbrac.https.get("https://localhost/pack")
    wait_for(lambda: response.ready)
    assert response.status == 200
    assert response.content_length == len(BODY)
    chunks = take_chunks(response)
    assert [len(chunk) for chunk in chunks] == [65536, 65536, 18928]
    assert all(isinstance(chunk, bytes) for chunk in chunks)
    assert b"".join(chunks) == BODY


def test_poll_gives_none_before_the_body_and_after_it_exhausted_tells_them_apart(server):
    response = tumbrac.https.get("https://localhost/late", chunk_size=3)
    assert response.ready is False
    assert response.status == 0
    assert response.poll() is None
    assert response.exhausted is False
    server.gate.set()
    wait_for(lambda: response.ready)
    assert take_chunks(response) == [b"lat", b"e"]
    assert response.poll() is None
    assert response.exhausted is True


def test_a_status_outside_two_hundreds_keeps_its_body():
    response = tumbrac.https.get("https://localhost/missing")
    wait_for(lambda: response.ready)
    assert response.status == 404
    assert take_chunks(response) == [b"no such page"]


@pytest.mark.parametrize("name", ["ready", "status", "content_length", "exhausted"])
def test_properties_are_read_only(name):
    response = tumbrac.https.get("https://localhost/pack")
    with pytest.raises(AttributeError):
        setattr(response, name, 1)


def test_a_response_cannot_be_constructed():
    with pytest.raises(TypeError):
        tumbrac.https.Response()


@pytest.mark.parametrize("url, message", [
    ("http://localhost/pack", "Only HTTPS URLs are supported"),
    ("https://localhost:8443/pack", "Only port 443 is supported"),
    ("https://elsewhere.example/pack", "URL host is not allowlisted"),
])
def test_a_url_that_breaks_a_rule_raises_runtime_error(url, message):
    with pytest.raises(RuntimeError, match=f"^{message}$"):
        tumbrac.https.get(url)


def test_a_negative_chunk_size_is_a_type_error_and_zero_a_value_error():
    with pytest.raises(TypeError):
        tumbrac.https.get("https://localhost/pack", chunk_size=-1)
    with pytest.raises(ValueError, match="^Chunk size must be at least 1$"):
        tumbrac.https.get("https://localhost/pack", chunk_size=0)


def test_docstrings():
    assert tumbrac.https.__doc__ == "Internet module"
    assert tumbrac.https.Response.poll.__doc__ == (
        "Return the next buffered chunk as bytes, or None if not yet available")
    assert tumbrac.https.get.__doc__ == (
        "Download `url` on a background thread; returns immediately. "
        "Poll ready() then poll() each frame for body chunks")
