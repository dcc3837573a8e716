#!/usr/bin/env python3
"""Serves this folder to the local browser for play: python3 serve.py [PORT] (default 8080; 0 picks a
free one), then open http://127.0.0.1:PORT/ . Only this machine can reach it. A file with a Brotli
(.br) or gzip (.gz) copy beside it is sent as that copy to a browser that accepts it."""
import email.utils
import functools
import http.server
import os
import sys

# The copies the build made, best first, by the Content-Encoding they are sent with.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
                      '.wasm': 'application/wasm', '.data': 'application/octet-stream',
                      '.webmanifest': 'application/manifest+json', '.png': 'image/png'}

    def accepted_encodings(self):
        accepted = set()
        for part in self.headers.get('Accept-Encoding', '').split(','):
            name, _, parameters = part.partition(';')
            quality = parameters.strip().removeprefix('q=')
            try:
                if parameters and float(quality) <= 0:
                    continue
            except ValueError:
                continue
            accepted.add(name.strip().lower())
        return accepted

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split('?', 1)[0].endswith('/'):
            path = os.path.join(path, 'index.html')
        if os.path.isfile(path):
            accepted = self.accepted_encodings()
            for encoding, suffix in ENCODINGS:
                if encoding in accepted and os.path.isfile(path + suffix):
                    return self.send_copy(path, path + suffix, encoding)
        return super().send_head()

    def send_copy(self, path, copy, encoding):
        try:
            body = open(copy, 'rb')
        except OSError:
            self.send_error(404, 'File not found')
            return None
        stat = os.fstat(body.fileno())
        since = self.headers.get('If-Modified-Since')
        if since and 'If-None-Match' not in self.headers:
            try:
                if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    body.close()
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError, IndexError):
                pass
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', encoding)
        self.send_header('Content-Length', str(stat.st_size))
        self.send_header('Last-Modified', self.date_time_string(stat.st_mtime))
        self.end_headers()
        return body

    def end_headers(self):
        # Every load asks whether a file changed (a 304 answers when it did not): a new build is never
        # mixed with an old one from the browser's cache.
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('Vary', 'Accept-Encoding')
        super().end_headers()


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 8080
    folder = os.path.dirname(os.path.abspath(__file__))
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        print(f'Gridlight: open http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
