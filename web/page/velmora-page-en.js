// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page in English, a script of its own that the loader fetches only for
// ?lingua=en: the English texts, and index.html's put in their places.
import './velmora-texts-en.js';
import { translatePage } from './velmora-page-texts.js';

translatePage(document, 'en');
