-- The widget gallery at rest: a second of frames and a drawn frame rebuild no mesh and no layout.
local Graphic, Layouts = Native.Engine.Graphic, Native.Engine.LayoutRebuilder
Drive.Show("ui/gallery/Gallery")
Drive.Wait(2)
Drive.Shot("unchanged")
local meshes, layouts = Graphic.RebuildCount(), Layouts.RebuildCount()
Drive.Wait(1)
Drive.Shot("unchanged")
Drive.Print("meshes_rebuilt " .. Graphic.RebuildCount() - meshes)
Drive.Print("layouts_rebuilt " .. Layouts.RebuildCount() - layouts)
