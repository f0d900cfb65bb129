// Tiny Publisher Type Library
// TypeScript declarations of the object model, written by Velmora.
/// <reference no-default-lib="true"/>
/// <reference lib="es5"/>

/** The publisher application */
interface app {
    /** Ends the application without saving */
    remove(): void;
    /**
     * Opens a document
     * and shows it in a window
     */
    open(Path: string, Options?: any): document;
    /** Quits the application */
    quit(Saving?: SaveOptions): void;
    /** The front-most document */
    activeDocument: document;
    /** The text of a cell of the scratch table */
    cell(Row: number, Column: number): string;
    /** The number of open windows */
    readonly length: number;
    /** When the application was started */
    readonly created: Date;
    /** The open documents */
    readonly documents: documents;
    /** The default font, a type of another library */
    readonly font: any;
    /** The length of the scratch text */
    readonly length_2: number;
    /** Page numbers, as an array */
    readonly pages: any[];
    /** The application itself */
    readonly parent: object;
    /** What is selected */
    selection: any;
    /** The version of the application */
    readonly version: string;
    /** Whether the window is shown */
    visible: boolean;
}
/** The application object that scripts start from. */
declare const app: app;

/** A document <with> & "quotes" *\/ in its description */
declare class document {
    /** Closes the document */
    close(Saving?: SaveOptions): void;
    /** Exports the document */
    exportFile(Format: ExportFormat, File: string, default_?: boolean): void;
    /** Makes a copy of the document */
    ["new"](): document;
    /** Who made the document */
    readonly ["constructor"]: string;
    /** The name of the document */
    name: string;
    /** The application */
    readonly parent: app;
    /** The stories of the document */
    readonly stories: stories;
}

/** The open documents */
declare class documents {
    readonly [index: number]: document;
    /** Makes a new document */
    add(Name: string, Kind?: DocumentKind): document;
    /** The document with the given index or name */
    item(Index: any): document;
    /** The number of documents */
    readonly length: number;
}

/** A type without members */
declare class marker {
}

/** Settings for PDF files */
declare class pdfExportPreset {
    /** The name of the preset */
    name: string;
}

/** Constants and a method in one type, as a module has them */
declare class settings {
    /** Describes the settings */
    describe(): string;
    /** The most pages a document may have */
    readonly maxPages: 1024;
    /** The name of the product */
    readonly productName: "Tiny Publisher";
}

/** The stories of a document */
declare class stories {
    readonly [index: number]: story;
    /** The story with the given index */
    item(Index: any): story;
    /** The number of stories */
    readonly length: number;
}

/**
 * A story of the Café layout
 * two lines
 */
declare class story {
    /** The text of the story */
    contents: string;
    /** The first run of text */
    readonly run: string_;
}

/** A run of text: its type is named like a built-in type */
declare class string_ {
    /** The characters of the run */
    readonly text: string;
}

/** An enumeration without the product prefix */
declare enum tagColor {
    /** Red */
    clrRed = 16711680,
    /** No colour */
    clrNone = -1,
}

/** Kinds of document */
declare enum DocumentKind {
    /** One column */
    _1Column = 1,
    /** The default kind */
    default = 0,
}

/** Formats of export */
declare enum ExportFormat {
    /** Portable Document Format */
    pdf = 16,
    /** A constant whose value the library does not give */
    unknown,
    /** A format named by a text */
    custom = "custom",
}

/** Whether to save */
declare enum SaveOptions {
    /** Ask the user */
    ask = -1,
    /** Do not save */
    no = 0,
    /** Save */
    yes = 1,
}
