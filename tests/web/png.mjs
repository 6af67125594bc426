// Just enough PNG for comparing screenshots: 8-bit RGB, RGBA or palette, not interlaced (what
// Chromium and the engine's shot writer produce, and the card pictures). Pixels come back as RGBA.
import { readFileSync } from "node:fs";
import { inflateSync } from "node:zlib";

export function decodePng(bytes) {
  const sig = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  if (!sig.every((b, i) => bytes[i] === b)) throw new Error("not a PNG");
  let at = 8, width = 0, height = 0, type = 0, palette = null, alpha = null;
  const data = [];
  while (at < bytes.length) {
    const len = bytes.readUInt32BE(at), kind = bytes.toString("ascii", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + len);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      const depth = body[8]; type = body[9];
      if (depth !== 8 || (type !== 2 && type !== 3 && type !== 6) || body[12] !== 0) throw new Error("unsupported PNG kind");
    } else if (kind === "PLTE") palette = body;
    else if (kind === "tRNS") alpha = body;
    else if (kind === "IDAT") data.push(body);
    else if (kind === "IEND") break;
    at += 12 + len;
  }
  const channels = type === 6 ? 4 : type === 3 ? 1 : 3, stride = width * channels;
  const raw = inflateSync(Buffer.concat(data));
  const out = new Uint8Array(width * height * 4);
  let prev = new Uint8Array(stride), line = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? line[x - channels] : 0, b = prev[x], c = x >= channels ? prev[x - channels] : 0;
      let v = src[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[x] = v & 255;
    }
    for (let x = 0; x < width; ++x) {
      const o = (y * width + x) * 4, i = x * channels;
      if (type === 3) {
        const e = line[i];
        out[o] = palette[e * 3]; out[o + 1] = palette[e * 3 + 1]; out[o + 2] = palette[e * 3 + 2];
        out[o + 3] = alpha && e < alpha.length ? alpha[e] : 255;
        continue;
      }
      out[o] = line[i]; out[o + 1] = line[i + 1]; out[o + 2] = line[i + 2];
      out[o + 3] = channels === 4 ? line[i + 3] : 255;
    }
    [prev, line] = [line, prev];
  }
  return { width, height, pixels: out };
}

export const readPng = (file) => decodePng(readFileSync(file));

// The mean colour of a rectangle given in fractions of the picture, sampled on a grid of cells x
// cells: a picture of another size (a phone's canvas against the 1080 x 1920 reference) compares
// by where things are, not by pixel.
export function cellColours(img, rect, cells) {
  const out = [];
  for (let cy = 0; cy < cells; ++cy) {
    for (let cx = 0; cx < cells; ++cx) {
      const x0 = Math.floor((rect.x + rect.w * cx / cells) * img.width), x1 = Math.floor((rect.x + rect.w * (cx + 1) / cells) * img.width);
      const y0 = Math.floor((rect.y + rect.h * cy / cells) * img.height), y1 = Math.floor((rect.y + rect.h * (cy + 1) / cells) * img.height);
      const sum = [0, 0, 0];
      let n = 0;
      for (let y = y0; y < Math.max(y1, y0 + 1); ++y) {
        for (let x = x0; x < Math.max(x1, x0 + 1); ++x) {
          const o = (y * img.width + x) * 4;
          sum[0] += img.pixels[o]; sum[1] += img.pixels[o + 1]; sum[2] += img.pixels[o + 2]; ++n;
        }
      }
      out.push(sum.map((s) => s / n));
    }
  }
  return out;
}

// Mean absolute difference, 0 to 255, of two lists of cell colours.
export function cellDistance(a, b) {
  let d = 0;
  for (let i = 0; i < a.length; ++i) for (let k = 0; k < 3; ++k) d += Math.abs(a[i][k] - b[i][k]);
  return d / (a.length * 3);
}
